/*
 * Tests the drawing-table lookups. For a map revealer's radius, 5, 10 and 15 each get a picture of
 * their own, and any other radius falls back to one shared picture, including 7, zero, a negative
 * value and INT_MAX. Each offset lookup returns null or -1 for indexes outside its table and still
 * reaches the table's last entries.
 */
#include <gtest/gtest.h>

#include <climits>

#include "mission/umissionobjects.h"

namespace {

TEST(DrawingTable, MapRevealersHaveSignsForThreeRadiiOnly) {
  const struct {
    int radius, picture;
  } cases[] = {{5, 135}, {10, 136}, {15, 137}, {7, 134}, {0, 134}, {-5, 134}, {INT_MAX, 134}};
  for (const auto& c : cases) EXPECT_EQ(ClearUpPicture(c.radius), c.picture) << c.radius;
}

TEST(DrawingTable, LookupsRefuseValuesOutsideTheirTables) {
  const TObjectOffsets& o = DefaultObjectOffsets();
  EXPECT_EQ(o.Building(-1), nullptr);
  EXPECT_EQ(o.Building(THoVBuildingTypesCount), nullptr);
  EXPECT_EQ(o.Unit(THoVUnitsTypesCount), nullptr);
  EXPECT_EQ(o.Animal(-1), nullptr);
  EXPECT_EQ(o.Troop(THoVTroupTypesCount, 0), nullptr);
  EXPECT_EQ(o.Troop(0, 8), nullptr);
  EXPECT_EQ(o.Troop(0, -1), nullptr);
  EXPECT_EQ(o.AIDefenceEntry(THoVAITroupTypesCount, 0), nullptr);
  EXPECT_EQ(o.AIDefenceEntry(0, INT_MIN), nullptr);
  EXPECT_EQ(o.TroopIcon(-1), nullptr);
  // Team numbers 0, 9, -1 and INT_MAX fall outside the team tables, while 8 reaches their last
  // house and minimap pictures below.
  for (int team : {0, 9, -1, INT_MAX}) {
    EXPECT_EQ(o.TeamMarkerPicture(team), -1) << team;
    EXPECT_EQ(o.TeamHousePicture(team), -1) << team;
    EXPECT_EQ(o.TeamMiniMapPicture(team), -1) << team;
  }
  // The last entries of each table are reached.
  ASSERT_NE(o.Troop(hvtBallista, 7), nullptr);
  EXPECT_EQ(o.Troop(hvtBallista, 7)->Picture, 308);
  ASSERT_NE(o.AIDefenceEntry(hatMounted, 7), nullptr);
  EXPECT_EQ(o.AIDefenceEntry(hatMounted, 7)->Picture, 172);
  EXPECT_EQ(o.TeamHousePicture(8), 141);
  EXPECT_EQ(o.TeamMiniMapPicture(8), 142);
}

}  // namespace
