/*
 * Tests that reading a mission script builds the expected tree of nodes and mission objects. Most
 * cases wrap a command body in a two-team header with TwoTeams and load it through the reader
 * fixture. CommandTest::Run then finds the node by caption prefixes and compares its caption,
 * picture, object kind and fields. While the script loads, Run watches the tree model's
 * rowsInserted signal, so it can also check what a new object's node showed when it was inserted,
 * not only its final state. The later tests load whole scripts directly and check the Generic
 * subtree, team kinds, multiplayer supply levels, team-count clamping, conflicting team commands
 * that are passed over, and how repeated human-team blocks merge into the Generic lists.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <functional>

#include "mission/umissionobjects.h"
#include "platform/codepage.h"
#include "support/readerfixture.h"

namespace {

// Used in expected NodeRow entries in place of an object kind, for group nodes such as Generic
// whose expected value there is -1.
constexpr int None = -1;

// Team 1 human, team 2 AI; the body follows with the named team current.
QByteArray TwoTeams(int team, const QByteArray& body) {
  // Index 0 becomes a human team and index 1 an AI team before the last !SET_CURR_PLAYER selects
  // the team the body is read under. For example, TwoTeams(1, "!SET_AI_NO_BUILD") reads the body
  // under Team 2. The body gets its own CRLF, so a multi-line body needs none after its last line.
  return "!SET_MAP maps\\a.map\r\n!SET_MAX_PLAYER 2\r\n"
         "!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
         "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n"
         "!SET_CURR_PLAYER " +
         QByteArray::number(team) + "\r\n" + body + "\r\n";
}

using Check = std::function<void(const TGenericMissionObject&)>;

// One table row for Run: the team passed to TwoTeams, the script body, the caption prefixes
// leading to the node, and what that node must show and hold.
struct CommandCase {
  int team;
  QByteArray body;
  std::vector<QString> path;  // to the group (its last child is checked) or the value node
  // True when the path ends at the node to check. False makes Run take the group's last child and
  // also check what that child held on insertion.
  bool value;
  QString caption;
  int picture;
  // Compared with the attached object's ObjectType.
  THoVObjectType kind;
  // Optional extra check on the attached object. Null skips it.
  Check check;
};

// Table-driven checks on top of ReaderTest, using its Reset, Load, host tree and prompts.
class CommandTest : public ReaderTest {
 protected:
  // Each element is the start of a caption, as paths like "AI Max Recruits" for "AI Max Recruits:
  // 12" show. Each search starts under the node the previous one found; null starts the first
  // search at top level.
  QTreeWidgetItem* Path(const std::vector<QString>& path) {
    QTreeWidgetItem* node = nullptr;
    for (const QString& prefix : path) {
      node = TMissionData::FindNode(host.TreeView(), prefix, node);
      // Returns null as soon as a prefix matches nothing, so a wrong path fails the ASSERT in Run
      // instead of dereferencing null.
      if (!node) return nullptr;
    }
    return node;
  }

  // What a node showed and held when it joined the tree.
  struct Joined {
    QString caption;
    int picture;
    const TGenericMissionObject* obj;
  };

  // For each case: reset the fixture, record every inserted row while the script loads, require
  // that no prompt appeared, then find the node and compare it with the row. An ASSERT failure
  // returns from Run, so the rest of that table is skipped.
  void Run(const std::vector<CommandCase>& cases) {
    for (const CommandCase& c : cases) {
      // The script body labels every failure, so the failing table row can be found from the
      // output.
      const std::string name = c.body.toStdString();
      Reset();
      // Keyed by node pointer. QHash::insert replaces an existing entry, so if a node is inserted
      // twice, the last insertion's snapshot is kept.
      QHash<const QTreeWidgetItem*, Joined> joined;
      QTreeWidget* tree = host.TreeView();
      // Connected after Reset and before Load, so only rows inserted by this case's script are
      // recorded.
      const QMetaObject::Connection watch = QObject::connect(
          tree->model(), &QAbstractItemModel::rowsInserted,
          [&](const QModelIndex& parent, int first, int last) {
            // A top-level insertion arrives with an invalid parent index, so its rows are children
            // of the invisible root item.
            QTreeWidgetItem* owner = parent.isValid() ? tree->itemFromIndex(parent) : tree->invisibleRootItem();
            // The owner check stops the loop when itemFromIndex gives no item, so nothing is
            // recorded for that parent.
            for (int row = first; owner && row <= last; ++row) {
              const QTreeWidgetItem* node = owner->child(row);
              // Caption, picture and attached object are read at the moment the row appears,
              // before any later command can change them.
              joined.insert(node, {node->text(0), NodePicture(node), NodeData(node)});
            }
          });
      Load(TwoTeams(c.team, c.body));
      // Disconnected before the checks, so nothing done to the tree afterwards lands in joined.
      // This also ensures the lambda, which captures these locals by reference, is not called
      // after they go out of scope.
      QObject::disconnect(watch);
      // A clean load shows no prompt. Any message means the script was not read as the case
      // expects.
      EXPECT_TRUE(prompts.messages().isEmpty()) << name;
      QTreeWidgetItem* node = Path(c.path);
      ASSERT_NE(node, nullptr) << name;
      // For group paths, the object the body added is expected to be the group's last child, so
      // the body must add its object last within that group.
      if (!c.value) {
        ASSERT_GT(node->childCount(), 0) << name;
        node = node->child(node->childCount() - 1);
        // A new object's node joins the tree whole: a caption, picture or
        // object set afterwards is a change every view of the tree is told
        // of. Only a later command (a qualifier) changes its caption.
        ASSERT_TRUE(joined.contains(node)) << name;
        // A multi-line body may end with a qualifier that rewrites the caption after insertion. So
        // the insertion-time caption is compared only for one-line bodies, while the picture and
        // object must match in both cases.
        if (!c.body.contains('\n')) {
          EXPECT_EQ(joined[node].caption, c.caption) << name;
        }
        EXPECT_EQ(joined[node].picture, c.picture) << name;
        EXPECT_EQ(joined[node].obj, NodeData(node)) << name;
      }
      // The final state is checked for value nodes and group children alike.
      EXPECT_EQ(node->text(0), c.caption) << name;
      EXPECT_EQ(NodePicture(node), c.picture) << name;
      const TGenericMissionObject* obj = NodeData(node);
      ASSERT_NE(obj, nullptr) << name;
      EXPECT_EQ(obj->ObjectType, c.kind) << name;
      if (c.check) {
        SCOPED_TRACE(name);
        c.check(*obj);
      }
    }
  }
};

// Objects that record their node, and those that leave it to the map.
Check OwnNode(Check more = {}) {
  // Checks that the object points back at its node and that this node carries the same object,
  // then runs the extra check, if given.
  return [more](const TGenericMissionObject& o) {
    EXPECT_NE(o.Node, nullptr);
    EXPECT_EQ(NodeData(o.Node), &o);
    if (more) more(o);
  };
}
Check NoNode(Check more = {}) {
  // Checks that the object's Node field stays null. The tables use this for troops, AI defence
  // positions, goals, the centre screen and AI attacks.
  return [more](const TGenericMissionObject& o) {
    EXPECT_EQ(o.Node, nullptr);
    if (more) more(o);
  };
}

// Objects placed at map coordinates. The caption shows the position, and a trailing // comment
// becomes both the Comment field and the caption's tail. Cases without a comment show an empty
// tail ("// ") for units and buildings, but none for roads and fields.
TEST_F(CommandTest, PlacedObjects) {
  Run({
      {0, "!SET_STREET 3 4 // c", {"Team 1", "Roads"}, false, "Road at 3,4", 35, hvoRoad,
       OwnNode([](const auto& o) {
         // The street's arguments are X then Y.
         EXPECT_EQ(o.X, 3);
         EXPECT_EQ(o.Y, 4);
       })},
      {0, "!SET_FIELD 5 6", {"Team 1", "Fields"}, false, "Field at 5,6", 36, hvoPloughfield, OwnNode()},
      {0, "!SET_WINEFIELD 7 8", {"Team 1", "Wine Fields"}, false, "Wine Field at 7,8", 37,
       hvoWineField, OwnNode()},
      {0, "!SET_HOUSE 11 10 12 // store", {"Team 1", "Buildings"}, false,
       "Storehouse at 10,12 // store", 17, hvoBuilding, OwnNode([](const auto& o) {
         // The first number is the building code (11 gives the storehouse), then X 10 and Y 12.
         EXPECT_EQ(o.BuildingType, hvbStorehouse);
         EXPECT_EQ(o.X, 10);
         EXPECT_EQ(o.Y, 12);
         EXPECT_EQ(o.Comment, "store");
       })},
      {0, "!SET_UNIT 9 3 4 // lab", {"Team 1", "Units"}, false, "Labourer at 3,4 // lab", 49,
       hvoUnit, OwnNode([](const auto& o) { EXPECT_EQ(o.UnitType, hvuLaborer); })},
      // A code word that is not a number places unit code 1.
      {0, "!SET_UNIT x 3 4", {"Team 1", "Units"}, false, "Woodcutter at 3,4 // ", 41, hvoUnit,
       nullptr},
      {0, "!SET_UNIT 25 3 4", {"Generic", "Animals"}, false, "Fish at 3,4 // ", 56, hvoAnimals,
       OwnNode([](const auto& o) { EXPECT_EQ(o.AnimalType, hvaFish); })},
      {0, "!SET_GROUP 17 5 6 2 3 9 // b", {"Team 1", "Troops"}, false, "9 Bowman at 5,6 // b", 103,
       hvoTroups, NoNode([](const auto& o) {
         // Arguments traced from this case: troop code 17, X 5, Y 6, direction 2, rows 3, amount
         // 9. The move and attack targets stay at -1, and the full-condition flag stays false,
         // until a qualifier sets them.
         EXPECT_EQ(o.TroopType, hvtBowman);
         EXPECT_EQ(o.Direction, 2);
         EXPECT_EQ(o.Rows, 3);
         EXPECT_EQ(o.Amount, 9);
         EXPECT_EQ(o.MoveX, -1);
         EXPECT_EQ(o.AttackY, -1);
         EXPECT_FALSE(o.FullCondition);
         EXPECT_EQ(o.Comment, "b");
       })},
      {0, "!CLEAR_UP 5 6 7 // r", {"Generic", "Map Revealers"}, false, "Radius 7 at 5,6 // r", 98,
       hvoClearUp, OwnNode([](const auto& o) { EXPECT_EQ(o.Radius, 7); })},
      {0, "!CLEAR_UP 255", {"Generic", "Reveal Entire Map"}, true, "Reveal Entire Map: Yes", 150,
       hvoClearAll, [](const auto& o) { EXPECT_TRUE(o.Enabled); }},
      {1, "!SET_AI_DEFENSE 5 6 2 2 8 1 // d", {"Team 2", "AI Defence Positions"}, false,
       "Ranged at 5,6 // d", 103, hvoAIDefence, NoNode([](const auto& o) {
         // The caption shows the AI troop kind and position 5,6. Direction 2, radius 8 and the
         // back line come from the later numbers.
         EXPECT_EQ(o.AITroopType, hatRanged);
         EXPECT_EQ(o.Direction, 2);
         EXPECT_EQ(o.Radius, 8);
         EXPECT_EQ(o.AILine, halBack);
       })},
  });
}

// Entries of list groups that have no position, such as wares, blocked buildings, goals and
// messages. For !ADD_WARE_TO_SECOND, the caption and the stored Amount both show 30000 for a
// written 40000. !ADD_WARE_TO_ALL stores 30000 but its caption keeps 40000 as written, and
// !ADD_WEAPON keeps 40000 in both.
TEST_F(CommandTest, Lists) {
  Run({
      {0, "!SET_UNIT_BY_STOCK 0", {"Team 1", "Units at storehouse"}, false, "Serf", 40,
       hvoUnitByStoreHouse, OwnNode([](const auto& o) { EXPECT_EQ(o.UnitType, hvuSerf); })},
      {0, "!BLOCK_HOUSE 13", {"Generic", "Blocked Buildings"}, false, "School House", 19,
       hvoBlockHouse, OwnNode([](const auto& o) { EXPECT_EQ(o.BuildingType, hvbSchoolHouse); })},
      {0, "!RELEASE_HOUSE 27", {"Generic", "Pre-allowed Buildings"}, false, "Inn", 33,
       hvoAllowHouse, OwnNode()},
      {0, "!ADD_WARE 2 50", {"Team 1", "Wares"}, false, "50 Timber", 69, hvoWare,
       OwnNode([](const auto& o) {
         // Arguments are the ware code, then the amount.
         EXPECT_EQ(o.WareType, hvwTimber);
         EXPECT_EQ(o.Amount, 50);
       })},
      {0, "!ADD_WARE_TO_SECOND 1 40000", {"Team 1", "Wares to Second"}, false, "30000 Stone", 68,
       hvoWareToSecond, [](const auto& o) { EXPECT_EQ(o.Amount, 30000); }},
      {0, "!ADD_WARE_TO_ALL 9 40000", {"Generic", "Wares to All"}, false, "40000 Corn", 76,
       hvoWareToAll, [](const auto& o) { EXPECT_EQ(o.Amount, 30000); }},
      {0, "!ADD_WEAPON 21 40000", {"Team 1", " Weapons"}, false, "40000 Longsword", 88, hvoWeapon,
       [](const auto& o) {
         // Arguments are the weapon code, then the amount.
         EXPECT_EQ(o.WeaponType, hvweLongsword);
         EXPECT_EQ(o.Amount, 40000);
       }},
      {0, "!ADD_GOAL 3 1 7 1 // g", {"Generic", "Goals"}, false,
       "Destroy important buildings of player 2 then show message 7 // g", 124, hvoGoal,
       NoNode([](const auto& o) {
         // Arguments are goal type 3, status 1, message 7, player 1. The caption shows the
         // zero-based player 1 as player 2, and the case with player 0 shows player 1.
         EXPECT_EQ(o.GoalType, hvgBuildings);
         EXPECT_EQ(o.GoalStatus, hvgsDestroy);
         EXPECT_EQ(o.PlayerIndex, 1);
         EXPECT_EQ(o.MessageIndex, 7);
       })},
      {0, "!ADD_GOAL 1 0 0 0", {"Generic", "Goals"}, false,
       "Complete build tutorial of player 1 // ", 124, hvoGoal, nullptr},
      {0, "!ADD_GOAL 2 0 5 600 // m", {"Generic", "Messages"}, false, "Message 5 after 600 // m",
       125, hvoSendMessage, [](const auto& o) {
         // Goal type 2 is read as a timed message, not a goal. It lands under Messages, with
         // MessageIndex from the third argument and MessageDelay from the fourth.
         EXPECT_EQ(o.MessageIndex, 5);
         EXPECT_EQ(o.MessageDelay, 600);
       }},
      {0, "!ADD_LOST_GOAL 4 0 0 0", {"Generic", "Lost Goals"}, false,
       "Retain all troops of player 1 // ", 123, hvoLostGoal, nullptr},
      {0, "!RELEASE_ALL_HOUSES", {"Generic", "Pre-allow All Buildings"}, true,
       "Pre-allow All Buildings: Yes", 127, hvoAllowAllBuildings,
       [](const auto& o) { EXPECT_TRUE(o.Enabled); }},
  });
}

// Value nodes hold a single setting and show it after the node's name. The path names the node
// itself, so value is true and there is no insertion check.
TEST_F(CommandTest, ValueNodes) {
  Run({
      {0, "!CENTER_SCREEN 20 30", {"Generic", "Centre Screen at"}, true, "Centre Screen at 20,30",
       38, hvoCenterScreen, NoNode([](const auto& o) {
         EXPECT_EQ(o.X, 20);
         EXPECT_EQ(o.Y, 30);
       })},
      {1, "!SET_AI_START_POSITION 9 8", {"Team 2", "AI Start Position"}, true,
       "AI Start Position: 9,8", 130, hvoAIStartPosition, [](const auto& o) {
         EXPECT_EQ(o.X, 9);
         EXPECT_EQ(o.Y, 8);
       }},
      {1, "!SET_AI_NO_BUILD", {"Team 2", "AI Auto Build"}, true, "AI Auto Build: No", 128,
       hvoAINoBuild, [](const auto& o) {
         // The bare command keeps the object enabled with auto build off. The team-kinds test
         // shows that a team number after !SET_AI_PLAYER turns on smart building instead.
         EXPECT_TRUE(o.Enabled);
         EXPECT_FALSE(o.AutoBuild);
       }},
      {1, "!SET_AI_CHARACTER RECRUTS 12", {"Team 2", "AI Max Recruits"}, true,
       "AI Max Recruits: 12", 131, hvoAIMaxRecruts, [](const auto& o) { EXPECT_EQ(o.Amount, 12); }},
      {1, "!SET_AI_CHARACTER RECRUT_COUNT 5", {"Team 2", "AI Recruit Timer"}, true,
       "AI Recruit Timer: 5", 132, hvoAIRecrutTimer, [](const auto& o) { EXPECT_EQ(o.Amount, 5); }},
      {1, "!SET_AI_CHARACTER CONSTRUCTORS 4", {"Team 2", "AI Max Labours"}, true,
       "AI Max Labours: 4", 133, hvoAIMaxLabours, nullptr},
      {1, "!SET_AI_CHARACTER WORKER_FACTOR 3", {"Team 2", "AI Serf Factor"}, true,
       "AI Serf Factor: 3", 134, hvoAIMaxSerfs, nullptr},
      {1, "!SET_AI_CHARACTER TOWN_DEFENSE 80", {"Team 2", "AI Town Defence"}, true,
       "AI Town Defence: 80", 139, hvoAITownDefence, nullptr},
      {1, "!SET_AI_CHARACTER ATTACK_FACTOR 50", {"Team 2", "AI Aggressiveness"}, true,
       "AI Aggressiveness: 50", 153, hvoAIAggressiveness, nullptr},
      {1, "!SET_AI_CHARACTER MAX_SOLDIER 40", {"Team 2", "Max Troops"}, true,
       "Max Troops (EWK Only): 40", 135, hvoAIMaxTroups,
       [](const auto& o) { EXPECT_EQ(o.Amount, 40); }},
      {1, "!SET_AI_CHARACTER TROUP_PARAM 1 10 2", {"Team 2", "Anti-horse"}, true,
       "Anti-horse: 2 Rows, 10 Men", 105, hvoDefenceFormation, [](const auto& o) {
         // TROUP_PARAM arguments are group code 1, men 10, rows 2. Code 1 is the anti-horse group,
         // and the caption shows rows before men.
         EXPECT_EQ(o.AITroopType, hatLancePikeMen);
         EXPECT_EQ(o.Amount, 10);
         EXPECT_EQ(o.Rows, 2);
       }},
      {0, "!SET_ALLIANCE 1 1", {"Team 1", "Alliances", " Team 2"}, true, " Team 2: Allied", 117,
       hvoAlly, [](const auto& o) {
         // The arguments are the other team's zero-based index and a flag: 1 allied, 0 enemies.
         // The node sits under Alliances and is named after the other team.
         EXPECT_EQ(o.AllyType, hvalAllied);
         EXPECT_EQ(o.PlayerIndex, 1);
       }},
      {0, "!SET_ALLIANCE 1 0", {"Team 1", "Alliances", " Team 2"}, true, " Team 2: Enemies", 118,
       hvoAlly, [](const auto& o) { EXPECT_EQ(o.AllyType, hvalEnemy); }},
      {0, "!SET_NEW_REMAP 24 25 26 27 28 29 30 31", {"Team 1", "Colour"}, true, "Colour: Red", 119,
       hvoTeamColor, [](const auto& o) {
         // A remap that matches the red list is shown by name and leaves Remap empty. Any other
         // list is Custom and is kept as written, with a trailing comment or a following command
         // cut off.
         EXPECT_EQ(o.ColourIndex, hvcRed);
         EXPECT_TRUE(o.Remap.isEmpty());
       }},
      {0, "!SET_NEW_REMAP 1 2 3 4 5 6 7 8", {"Team 1", "Colour"}, true,
       "Colour: Custom (1 2 3 4 5 6 7 8)", 119, hvoTeamColor, [](const auto& o) {
         EXPECT_EQ(o.ColourIndex, hvcUnknown);
         EXPECT_EQ(o.Remap, "1 2 3 4 5 6 7 8");
       }},
      // A short custom remap as the writer writes it: the comment is no part of it.
      {0, "!SET_NEW_REMAP 1 2 3 // Custom", {"Team 1", "Colour"}, true, "Colour: Custom (1 2 3)", 119,
       hvoTeamColor, [](const auto& o) { EXPECT_EQ(o.Remap, "1 2 3"); }},
      {0, "!SET_NEW_REMAP 1 2 3//Custom", {"Team 1", "Colour"}, true, "Colour: Custom (1 2 3)", 119,
       hvoTeamColor, [](const auto& o) { EXPECT_EQ(o.Remap, "1 2 3"); }},
      {0, "!SET_NEW_REMAP 1 2 3!SET_STREET 3 4", {"Team 1", "Colour"}, true, "Colour: Custom (1 2 3)",
       119, hvoTeamColor, [](const auto& o) { EXPECT_EQ(o.Remap, "1 2 3"); }},
      {0, "!SET_MAP_COLOR 36", {"Team 1", "Minimap Colour"}, true, "Minimap Colour: Light Blue",
       120, hvoMiniMapColor, [](const auto& o) { EXPECT_EQ(o.ColourIndex, hvcLightBlue); }},
      {0, "!SET_MAP_COLOR 250", {"Team 1", "Minimap Colour"}, true, "Minimap Colour: Custom (250)",
       120, hvoMiniMapColor, [](const auto& o) {
         // A minimap colour code with no name is shown as Custom, with the code kept in MapColour.
         EXPECT_EQ(o.ColourIndex, hvcUnknown);
         EXPECT_EQ(o.MapColour, 250);
       }},
  });
}

// Qualifier commands change the current team's most recent object of their kind instead of adding
// one: damage on a building, and move, attack or full health on a troop group. The caption is
// rewritten after insertion, which is why Run skips the insertion-time caption for these
// multi-line bodies. The damage line's own comment is not taken; the building keeps its comment.
TEST_F(CommandTest, QualifiersChangeTheLastObjectOfTheTeam) {
  const QByteArray troop = "!SET_GROUP 17 5 6 2 3 9 // b\r\n";
  Run({
      {0, "!SET_HOUSE 11 10 12 // store\r\n!SET_HOUSE_DAMAGE 50 // not this", {"Team 1", "Buildings"},
       false, "Storehouse at 10,12  with damage 50 // store", 17, hvoBuilding,
       [](const auto& o) { EXPECT_EQ(o.Damage, 50); }},
      {0, troop + "!SEND_GROUP 7 8 3", {"Team 1", "Troops"}, false,
       "9 Bowman at 5,6 Moving to 7,8 // b", 103, hvoTroups, [](const auto& o) {
         // SEND_GROUP arguments are X 7, Y 8 and direction 3.
         EXPECT_TRUE(o.Moving);
         EXPECT_EQ(o.MoveX, 7);
         EXPECT_EQ(o.MoveY, 8);
         EXPECT_EQ(o.MoveDirection, 3);
       }},
      {0, troop + "!ATTACK_POSITION 7 8", {"Team 1", "Troops"}, false,
       "9 Bowman at 5,6 Attacking 7,8 // b", 103, hvoTroups, [](const auto& o) {
         // ATTACK_POSITION takes X and Y only, and sets Attacking.
         EXPECT_TRUE(o.Attacking);
         EXPECT_EQ(o.AttackX, 7);
         EXPECT_EQ(o.AttackY, 8);
       }},
      {0, troop + "!SET_GROUP_FOOD", {"Team 1", "Troops"}, false,
       "9 Bowman at 5,6  on full health // b", 103, hvoTroups,
       [](const auto& o) { EXPECT_TRUE(o.FullCondition); }},
  });
}

// Words a caption shows as written go through the code page byte for byte,
// also the bytes above 0x7F and the comment; their text is given here, not
// converted by the program's own code page functions.
TEST_F(CommandTest, WordsShownInCaptionsKeepEveryHighByteInTheCodePage) {
  // Raw bytes put in place of every @ in a script. Each pages entry gives the text those bytes
  // must show under that code page.
  const QByteArray word = "\x80\xD0\xFB\xFF";
  const struct {
    const char* charset;
    QString shown;
  } pages[] = {
      {"ISO-8859-1", QStringView(u"\u0080\u00D0\u00FB\u00FF").toString()},
      {"windows-1251", QStringView(u"\u0402\u0420\u044B\u044F").toString()},
  };
  // A troop group placed before the qualifier shapes; its comment is the word too.
  const QByteArray troop = "!SET_GROUP 17 5 6 2 3 9 // @\r\n";
  // @ stands for the word in the script and for its text in the caption.
  const struct {
    int team;
    QByteArray body;
    std::vector<QString> path;
    bool value;
    QString caption;
    int picture;
    THoVObjectType kind;
  } shapes[] = {
      {0, "!SET_STREET @ 4", {"Team 1", "Roads"}, false, "Road at @,4", 35, hvoRoad},
      {0, "!SET_HOUSE 11 10 @ // @", {"Team 1", "Buildings"}, false, "Storehouse at 10,@ // @", 17,
       hvoBuilding},
      {0, "!SET_UNIT 25 @ 4 // @", {"Generic", "Animals"}, false, "Fish at @,4 // @", 56, hvoAnimals},
      {0, "!SET_GROUP 17 5 @ 2 3 @ // @", {"Team 1", "Troops"}, false, "@ Bowman at 5,@ // @", 103,
       hvoTroups},
      {0, "!CLEAR_UP 5 6 @ // @", {"Generic", "Map Revealers"}, false, "Radius @ at 5,6 // @", 98,
       hvoClearUp},
      {1, "!SET_AI_DEFENSE @ 6 2 2 8 1 // @", {"Team 2", "AI Defence Positions"}, false,
       "Ranged at @,6 // @", 103, hvoAIDefence},
      {0, "!ADD_WARE_TO_ALL 9 @", {"Generic", "Wares to All"}, false, "@ Corn", 76, hvoWareToAll},
      {0, "!ADD_WEAPON 21 @", {"Team 1", " Weapons"}, false, "@ Longsword", 88, hvoWeapon},
      {0, "!ADD_GOAL 2 0 @ @ // @", {"Generic", "Messages"}, false, "Message @ after @ // @", 125,
       hvoSendMessage},
      {0, "!ADD_GOAL 3 1 7 1 // @", {"Generic", "Goals"}, false,
       "Destroy important buildings of player 2 then show message 7 // @", 124, hvoGoal},
      {0, "!CENTER_SCREEN @ @", {"Generic", "Centre Screen at"}, true, "Centre Screen at @,@", 38,
       hvoCenterScreen},
      {1, "!SET_AI_START_POSITION 9 @", {"Team 2", "AI Start Position"}, true,
       "AI Start Position: 9,@", 130, hvoAIStartPosition},
      {1, "!SET_AI_CHARACTER RECRUTS @", {"Team 2", "AI Max Recruits"}, true, "AI Max Recruits: @",
       131, hvoAIMaxRecruts},
      {1, "!SET_AI_CHARACTER TROUP_PARAM 1 @ @", {"Team 2", "Anti-horse"}, true,
       "Anti-horse: @ Rows, @ Men", 105, hvoDefenceFormation},
      {0, "!SET_NEW_REMAP @ 2 3", {"Team 1", "Colour"}, true, "Colour: Custom (@ 2 3)", 119,
       hvoTeamColor},
      {0, "!SET_HOUSE 11 10 12 // @\r\n!SET_HOUSE_DAMAGE @", {"Team 1", "Buildings"}, false,
       "Storehouse at 10,12  with damage @ // @", 17, hvoBuilding},
      {0, troop + "!SEND_GROUP @ 8 3", {"Team 1", "Troops"}, false, "9 Bowman at 5,6 Moving to @,8 // @",
       103, hvoTroups},
      {0, troop + "!ATTACK_POSITION 7 @", {"Team 1", "Troops"}, false,
       "9 Bowman at 5,6 Attacking 7,@ // @", 103, hvoTroups},
      {1, "!SET_AI_ATTACK TYPE 1\r\n!COPY_AI_ATTACK 1 // @", {"Team 2", "AI Attacks"}, false,
       "Type: Once Off Target: Closest Unit // @", 138, hvoAIAttack},
  };
  // Each code page runs the whole table. The guard's destructor restores Latin-1 even when an
  // ASSERT returns early, so later tests never start under another code page.
  for (const auto& page : pages) {
    SCOPED_TRACE(page.charset);
    struct Latin1Again {
      ~Latin1Again() { codepage::resetToLatin1(); }
    } latin1Again;
    // setCodePage reports whether the named charset was taken; without it, the expected texts
    // would not apply.
    ASSERT_TRUE(codepage::setCodePage(QString::fromLatin1(page.charset)));
    std::vector<CommandCase> cases;
    for (const auto& shape : shapes) {
      QByteArray body = shape.body;
      QString caption = shape.caption;
      // QByteArray::replace and QString::replace change the local copies in place and return them,
      // so every @ in the body and the caption is replaced together. No extra check is given: only
      // caption, picture and kind are compared.
      cases.push_back({shape.team, body.replace("@", word), shape.path, shape.value,
                       caption.replace(QLatin1Char('@'), page.shown), shape.picture, shape.kind,
                       nullptr});
    }
    // Run resets before each case, so each shape loads on its own under the page set above.
    Run(cases);
  }
}

// !SET_AI_ATTACK lines set pending values, and the next !COPY_AI_ATTACK turns them into one AI
// attack under the current team's AI Attacks group. The comment comes from the copy line.
TEST_F(CommandTest, AIAttacksTakeThePendingLines) {
  Run({
      {1,
       "!SET_AI_ATTACK TYPE 1\r\n!SET_AI_ATTACK TOTAL_AMOUNT 20\r\n"
       "!SET_AI_ATTACK TROUP_AMOUNT 2 5\r\n!SET_AI_ATTACK TARGET 3\r\n"
       "!SET_AI_ATTACK POSITION 40 50\r\n!SET_AI_ATTACK COUNTER 9\r\n"
       "!SET_AI_ATTACK RANGE 12\r\n!COPY_AI_ATTACK 1 // a",
       {"Team 2", "AI Attacks"}, false, "Type: Once Off Target: Custom X Y // a", 138, hvoAIAttack,
       NoNode([](const auto& o) {
         // Traced: TYPE 1 gives once, TARGET 3 gives the custom target, POSITION gives X 40 and Y
         // 50. TOTAL_AMOUNT gives Amount 20, and TROUP_AMOUNT 2 5 puts 5 at index 2 of
         // TroopAmounts. TAKEALL is absent, so TakeAll is false.
         EXPECT_EQ(o.AttackType, haaOnce);
         EXPECT_EQ(o.AttackTarget, haatCustomXY);
         EXPECT_EQ(o.X, 40);
         EXPECT_EQ(o.Y, 50);
         EXPECT_EQ(o.AttackCounter, 9);
         EXPECT_EQ(o.AttackRange, 12);
         EXPECT_EQ(o.Amount, 20);
         EXPECT_EQ(o.TroopAmounts, (std::array<int, 4>{0, 0, 5, 0}));
         EXPECT_FALSE(o.TakeAll);
         EXPECT_EQ(o.Comment, "a");
       })},
      // A repeating attack has no counter; only a custom target keeps its position.
      {1,
       "!SET_AI_ATTACK TYPE 0\r\n!SET_AI_ATTACK COUNTER 9\r\n!SET_AI_ATTACK TARGET 1\r\n"
       "!SET_AI_ATTACK POSITION 40 50\r\n!SET_AI_ATTACK TAKEALL\r\n!COPY_AI_ATTACK",
       {"Team 2", "AI Attacks"}, false, "Type: Repeating Target: Closest Building From Army // ",
       138, hvoAIAttack, [](const auto& o) {
         // TYPE 0 repeats, so COUNTER 9 ends as 0. Target 1 is not custom, so POSITION 40 50 is
         // not kept and X and Y read 1. With no RANGE line, the range stays -1.
         EXPECT_EQ(o.AttackCounter, 0);
         EXPECT_EQ(o.X, 1);
         EXPECT_EQ(o.Y, 1);
         EXPECT_TRUE(o.TakeAll);
         EXPECT_EQ(o.AttackRange, -1);
       }},
  });
}

// A script with only a map line still builds the whole Generic subtree with default values, in
// this order. The current team stays 0 because no !SET_CURR_PLAYER is read.
TEST_F(CommandTest, GenericNodeOfASinglePlayerMission) {
  Load("!SET_MAP maps\\a.map\r\n");
  const std::vector<NodeRow> expected = {
      {0, "Generic", 122, None, None},
      {1, "Map File: \"maps\\a.map\"", 1, hvoSetMap, hvoNull},
      {1, "Mission Type: Normal", 121, hvoAllFighting, hvoNull},
      {1, "Animals", 54, hvoNull, hvoAnimals},
      {1, "Wares to All", 96, hvoNull, hvoWareToAll},
      {1, "Map Revealers", 98, hvoNull, hvoClearUp},
      {1, "Reveal Entire Map: No", 149, hvoClearAll, hvoNull},
      {1, "Goals", 124, hvoNull, hvoGoal},
      {1, "Lost Goals", 123, hvoNull, hvoLostGoal},
      {1, "Messages", 125, hvoNull, hvoSendMessage},
      {1, "Centre Screen at 1,1", 38, hvoCenterScreen, hvoCenterScreen},
      {1, "Blocked Buildings", 64, hvoNull, hvoBlockHouse},
      {1, "Pre-allowed Buildings", 65, hvoNull, hvoAllowHouse},
      {1, "Pre-allow All Buildings: No", 126, hvoAllowAllBuildings, hvoNull},
  };
  QTreeWidgetItem* generic = Node({"Generic"});
  ASSERT_NE(generic, nullptr);
  EXPECT_EQ(SubtreeRows(generic), expected);
  // The map file is stored without the quotes that the caption adds around it.
  EXPECT_EQ(NodeData(generic->child(0))->MapFile, "maps\\a.map");
  EXPECT_EQ(CurrentTeam, 0);
}

// Reset leaves the loading placeholder as the only top-level node. A later load that builds teams
// replaces it with Generic and the team nodes, and makes Generic current.
TEST_F(CommandTest, LoadingNodeGivesWayToGeneric) {
  Load("!SET_MAP a.map\r\n");
  Reset();  // leaves the loading node
  ASSERT_EQ(TopLevelCaptions(), QStringList{"Loading... Please wait"});
  Load("!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n!SET_CURR_PLAYER 1\r\n");
  EXPECT_EQ(TopLevelCaptions(), (QStringList{"Generic", "Team 1", "Team 2"}));
  EXPECT_EQ(host.tree->currentItem(), Node({"Generic"}));
}

// In a multiplayer mission, lines inside !IF MEDIUM_WARES go to the Troops supply level and lines
// inside MANY_WARES go to Troops and Buildings. Lines inside VALID_PLAYER and lines outside any
// block go to None. The centre screen goes under the team, while animals stay under Generic.
TEST_F(CommandTest, MultiplayerMissionFillsTheSupplyLevels) {
  Load("!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n"
       "!SET_CURR_PLAYER 0\r\n!SET_HOUSE 11 5 5\r\n"
       "!IF MEDIUM_WARES\r\n!SET_STREET 1 1\r\n!ADD_WARE_TO_ALL 2 10\r\n!ENDIF\r\n"
       "!IF MANY_WARES\r\n!BLOCK_HOUSE 13\r\n!CLEAR_UP 3 3 4\r\n!RELEASE_ALL_HOUSES\r\n!ENDIF\r\n"
       "!IF VALID_PLAYER\r\n!SET_FIELD 2 2\r\n!ENDIF\r\n"
       "!CENTER_SCREEN 9 9\r\n!SET_UNIT 25 3 4\r\n"
       "!SET_CURR_PLAYER 1\r\n!SET_STREET 7 7\r\n!SET_TACTIC\r\n");
  EXPECT_TRUE(prompts.messages().isEmpty());
  const QString none = "Starting Supplies: None";
  const QString troops = "Starting Supplies: Troops";
  // The third level is named by the longer prefix ending in " and", which tells it apart from the
  // Troops level.
  const QString tab = "Starting Supplies: Troops and";
  EXPECT_EQ(Captions(Node({"Team 1", none, "Buildings"})), QStringList{"Storehouse at 5,5 // "});
  EXPECT_EQ(Captions(Node({"Team 1", troops, "Roads"})), QStringList{"Road at 1,1"});
  // Wares to All gets the three supply levels as children under Generic instead of holding its
  // entries directly.
  EXPECT_EQ(Captions(Node({"Generic", "Wares to All", troops})), QStringList{"10 Timber"});
  EXPECT_EQ(Captions(Node({"Team 1", tab, "Blocked Buildings"})), QStringList{"School House"});
  EXPECT_EQ(Captions(Node({"Team 1", tab, "Map Revealers"})), QStringList{"Radius 4 at 3,3 // "});
  EXPECT_EQ(Node({"Team 1", tab, "Pre-allow All"})->text(0), "Pre-allow All Buildings: Yes");
  EXPECT_EQ(Captions(Node({"Team 1", none, "Fields"})), QStringList{"Field at 2,2"});
  EXPECT_EQ(Node({"Team 1", "Centre Screen at"})->text(0), "Centre Screen at 9,9");
  EXPECT_EQ(Captions(Node({"Generic", "Animals"})), QStringList{"Fish at 3,4 // "});
  EXPECT_EQ(Captions(Node({"Team 2", none, "Roads"})), QStringList{"Road at 7,7"});
  QTreeWidgetItem* type = Node({"Generic", "Mission Type"});
  EXPECT_EQ(type->text(0), "Mission Type: Multiplayer All Fighting");
  EXPECT_EQ(NodePicture(type), 151);
  EXPECT_EQ(NodeData(type)->MissionType, hovmMultiplayerAllFighting);
  EXPECT_EQ(Node({"Generic", "Map File"})->text(0), "Map File: \"a.map\"");
  EXPECT_EQ(NodeData(Node({"Generic", "Map File"}))->MapFile, "a.map");

  const std::vector<NodeRow> generic = {
      {0, "Generic", 122, None, None},
      {1, "Map File: \"a.map\"", 1, hvoSetMap, hvoNull},
      {1, "Mission Type: Multiplayer All Fighting", 151, hvoAllFighting, hvoNull},
      {1, "Animals", 54, hvoNull, hvoAnimals},
      {2, "Fish at 3,4 // ", 56, hvoAnimals, hvoNull},
      {1, "Wares to All", 96, None, None},
      {2, "Starting Supplies: None", 148, hvoNull, hvoWareToAll},
      {2, "Starting Supplies: Troops (also includes the contents of 'None')", 147, hvoNull,
       hvoWareToAll},
      {3, "10 Timber", 69, hvoWareToAll, hvoNull},
      {2, "Starting Supplies: Troops and Buildings (Also includes the contents of the other two)",
       146, hvoNull, hvoWareToAll},
  };
  EXPECT_EQ(SubtreeRows(Node({"Generic"})), generic);
  const TGenericMissionObject* root = NodeData(Node({"Team 1"}));
  // Team nodes of a multiplayer mission carry the multiplayer team type and are not enabled.
  EXPECT_EQ(root->TeamType, httMultiplayer);
  EXPECT_FALSE(root->Enabled);
}

// !SET_HUMAN_PLAYER n marks team n human even before team n is current. A comment on
// !SET_CURR_PLAYER ends up in the team's caption. Only the AI team gets an "AI" child, where its
// AI value nodes live.
TEST_F(CommandTest, TeamKindsSetCaptionsPicturesAndTheAISubtree) {
  Load("!SET_MAP a.map\r\n!SET_MAX_PLAYER 3\r\n"
       "!SET_HUMAN_PLAYER 0\r\n!SET_CURR_PLAYER 0 // boss\r\n"
       "!SET_CURR_PLAYER 1 // west\r\n!SET_HUMAN_PLAYER 1\r\n"
       "!SET_CURR_PLAYER 2\r\n!SET_AI_PLAYER\r\n!SET_AI_PLAYER 2\r\n");
  const struct {
    const char* team;
    QString caption;
    int picture;
    TTeamTypes kind;
    int aiNodes;
  } teams[] = {
      {"Team 1", "Team 1 (Human) // boss", 2, httHuman, 0},
      {"Team 2", "Team 2 (Human) // west", 2, httHuman, 0},
      {"Team 3", "Team 3 (AI) // ", 3, httAI, 1},
  };
  for (const auto& t : teams) {
    QTreeWidgetItem* node = Node({t.team});
    ASSERT_NE(node, nullptr) << t.team;
    EXPECT_EQ(node->text(0), t.caption);
    EXPECT_EQ(NodePicture(node), t.picture);
    EXPECT_EQ(NodeData(node)->TeamType, t.kind);
    EXPECT_TRUE(NodeData(node)->Enabled);
    int ai = 0;
    // Counts children whose caption is exactly "AI".
    for (int i = 0; i < node->childCount(); ++i) ai += node->child(i)->text(0) == "AI";
    EXPECT_EQ(ai, t.aiNodes) << t.team;
  }
  // The team number after the keyword asks for smart building.
  QTreeWidgetItem* build = Node({"Team 3", "AI", "AI Auto Build"});
  EXPECT_EQ(build->text(0), "AI Auto Build: Smart");
  EXPECT_EQ(NodePicture(build), 152);
  EXPECT_TRUE(NodeData(build)->AutoBuild);
}

// The team count from !SET_MAX_PLAYER is clamped: 12 gives 8 teams in a normal mission and 6 after
// !SET_MULTIPLAYER. A missing count reads as 2 and a negative one as 0. All twelve indices are
// named afterwards, so only the clamp limits the result.
TEST_F(CommandTest, TeamCountIsClampedToTheMissionKind) {
  QByteArray everyTeamNamed;
  for (int i = 0; i < 12; ++i) everyTeamNamed += "!SET_CURR_PLAYER " + QByteArray::number(i) + "\r\n";
  const struct {
    QByteArray script;
    int teams;
  } cases[] = {
      {"!SET_MAP a.map\r\n!SET_MAX_PLAYER 12\r\n", 8},
      {"!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_MAX_PLAYER 12\r\n", 6},
      // The count is read from the line end: the default.
      {"!SET_MAP a.map\r\n!SET_MAX_PLAYER\r\n", 2},
      {"!SET_MAP a.map\r\n!SET_MAX_PLAYER -3\r\n", 0},
  };
  for (const auto& c : cases) {
    Reset();
    Load(c.script + everyTeamNamed);
    EXPECT_EQ(MissionData->CountTeamNodes(), c.teams) << c.script.toStdString();
  }
}

}  // namespace

// A mission that loads always saves: a command that would build teams the
// writer cannot write is passed over, and the rest of the mission stays.
TEST_F(CommandTest, CommandsThatWouldMakeTheTeamsInconsistentArePassedOver) {
  // Each script holds one team-structure command that conflicts with the teams already set up: a
  // second count, or multiplayer after the count. That line is reported in LoadSummary.FirstLines
  // by its position and text, no prompt appears, the teams stay as first set and the buildings are
  // still read.
  const struct {
    const char* name;
    QByteArray script;
    QStringList passedOver;
    QStringList teams;
  } cases[] = {
      {"a second team count",
       "!SET_MAP a.map\r\n!SET_MAX_PLAYER 2\r\n!SET_MAX_PLAYER 3\r\n!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
       "!SET_CURR_PLAYER 1\r\n!SET_HOUSE 11 5 5\r\n",
       {"Line 3: !SET_MAX_PLAYER 3"},
       {"Team 1 (Human) // ", "Team 2"}},
      {"multiplayer after the teams",
       "!SET_MAX_PLAYER 2\r\n!SET_MULTIPLAYER\r\n!SET_MAP a.map\r\n!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
       "!SET_STREET 4 4\r\n!SET_CURR_PLAYER 1\r\n!SET_HOUSE 11 5 5\r\n",
       {"Line 2: !SET_MULTIPLAYER"},
       {"Team 1 (Human) // ", "Team 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    prompts.clear();
    Load(c.script);
    MissionData->Busy = false;
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(MissionData->LoadSummary.FirstLines, c.passedOver);
    QStringList teams = TopLevelCaptions();
    teams.removeAll(QStringLiteral("Generic"));
    EXPECT_EQ(teams, c.teams);
    EXPECT_FALSE(MissionData->IsMultiplayerMission());
    EXPECT_EQ(Captions(Node({"Team 2", "Buildings"})).size(), 1);

    bool written = false;
    // The saved script must name the team count once, so the passed-over line is not written back.
    const QString script = MissionData->SaveMission(QString(), false, true, &written);
    EXPECT_TRUE(written);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
    EXPECT_EQ(script.count(QStringLiteral("!SET_MAX_PLAYER")), 1);
  }
}

// The writer writes the Generic node's lists under every human team. Each
// human team's block is read, but an entry equal to one that another human
// team's block already gave the list (the same values and comment) is that
// entry's copy: each entry stands for at most one line of a block. So the
// editor's own missions read back as they were written, and an entry that
// only a later block holds is kept. The copies are not counted as passed
// over, and values (the centre screen) are read from every block.
TEST_F(CommandTest, EveryHumanTeamsBlockAddsWhatTheListsDoNotHoldYet) {
  // Makes a team current and marks it human, which opens a new human block.
  const auto human = [](int team) {
    const QByteArray n = QByteArray::number(team);
    return "!SET_CURR_PLAYER " + n + "\r\n!SET_HUMAN_PLAYER " + n + "\r\n";
  };
  // A block that writes one entry to each Generic list plus the centre screen.
  const QByteArray lists =
      "!CENTER_SCREEN 7 8\r\n!CLEAR_UP 10 10 5\r\n!ADD_GOAL 1 0 0 1\r\n!ADD_LOST_GOAL 4 1 0 0\r\n"
      "!ADD_GOAL 2 0 3 100\r\n!SET_UNIT 25 20 20\r\n!BLOCK_HOUSE 13\r\n!RELEASE_HOUSE 12\r\n";
  // The same lists in another order, each with one more entry: a comment
  // or a value that differs makes another entry.
  const QByteArray more =
      "!RELEASE_HOUSE 27\r\n!RELEASE_HOUSE 12\r\n!BLOCK_HOUSE 14\r\n!BLOCK_HOUSE 13\r\n"
      "!SET_UNIT 25 20 20 // calf\r\n!SET_UNIT 25 20 20\r\n!ADD_GOAL 2 0 3 100\r\n!ADD_GOAL 2 0 3 200\r\n"
      "!ADD_LOST_GOAL 4 1 0 0\r\n!ADD_LOST_GOAL 4 1 0 1\r\n!ADD_GOAL 3 1 7 1 // g\r\n!ADD_GOAL 1 0 0 1\r\n"
      "!CLEAR_UP 10 10 5\r\n!CLEAR_UP 30 30 5\r\n!CENTER_SCREEN 9 9\r\n";
  const QStringList revealers{"Radius 5 at 10,10 // "};
  const QStringList goals{"Complete build tutorial of player 2 // "};
  const QStringList lost{"Destroy all troops of player 1 // "};
  const QStringList messages{"Message 3 after 100 // "};
  const QStringList animals{"Fish at 20,20 // "};
  const QStringList blocked{"School House"};
  const QStringList allowed{"Stables"};
  // Traced for "three human teams": block 1 adds 13; block 2's 13 is a copy of it and its 14 is
  // new; block 3's first 14 copies block 2's, its 15 is new, and its 13 copies an earlier 13. Its
  // second 14 has no unmatched earlier entry left, so it is kept. The result is School House,
  // Quarry, Metallurgist's, Quarry. In "a repeat inside one block", block 2's goal matches one of
  // block 1's two goals, and one of its three animals matches block 1's one, giving two goals and
  // three animals.
  const struct {
    const char* name;
    QByteArray script;
    std::vector<std::pair<QString, QStringList>> lists;  // group below Generic, its captions
    int centreX;
    QStringList passedOver;
  } cases[] = {
      {"identical blocks, a team of another kind between them",
       human(0) + lists + "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n" + human(2) + lists,
       {{"Map Revealers", revealers}, {"Goals", goals}, {"Lost Goals", lost}, {"Messages", messages},
        {"Animals", animals}, {"Blocked Buildings", blocked}, {"Pre-allowed Buildings", allowed}},
       7, {}},
      {"a second block with more entries of each list",
       human(0) + lists + human(1) + more,
       {{"Map Revealers", revealers + QStringList{"Radius 5 at 30,30 // "}},
        {"Goals", goals + QStringList{"Destroy important buildings of player 2 then show message 7 // g"}},
        {"Lost Goals", lost + QStringList{"Destroy all troops of player 2 // "}},
        {"Messages", messages + QStringList{"Message 3 after 200 // "}},
        {"Animals", QStringList{"Fish at 20,20 // ", "Fish at 20,20 // calf"}},
        {"Blocked Buildings", blocked + QStringList{"Quarry"}},
        {"Pre-allowed Buildings", QStringList{"Stables", "Inn"}}},
       9, {}},
      {"lists only a later block holds", human(0) + human(1) + lists,
       {{"Map Revealers", revealers}, {"Goals", goals}, {"Blocked Buildings", blocked}}, 7, {}},
      {"a repeat inside one block",
       human(0) + "!ADD_GOAL 1 0 0 1\r\n!ADD_GOAL 1 0 0 1\r\n!SET_UNIT 25 20 20\r\n" + human(1) +
           "!ADD_GOAL 1 0 0 1\r\n!SET_UNIT 25 20 20\r\n!SET_UNIT 25 20 20\r\n!SET_UNIT 25 20 20\r\n",
       {{"Goals", goals + goals}, {"Animals", animals + animals + animals}}, 1, {}},
      {"three human teams",
       human(0) + "!BLOCK_HOUSE 13\r\n" + human(1) + "!BLOCK_HOUSE 13\r\n!BLOCK_HOUSE 14\r\n" + human(2) +
           "!BLOCK_HOUSE 14\r\n!BLOCK_HOUSE 15\r\n!BLOCK_HOUSE 13\r\n!BLOCK_HOUSE 14\r\n",
       {{"Blocked Buildings", {"School House", "Quarry", "Metallurgist's", "Quarry"}}}, 1, {}},
      // An AI team's lines are read (or passed over) as they always were,
      // and they are no human team's entries.
      {"lines under teams that are not human",
       "!SET_CURR_PLAYER 0\r\n!SET_AI_PLAYER\r\n!ADD_GOAL 1 0 0 1\r\n!SET_UNIT 25 20 20\r\n"
       "!CLEAR_UP 10 10 5\r\n!BLOCK_HOUSE 13\r\n" +
           human(1) + "!ADD_GOAL 1 0 0 1\r\n!SET_UNIT 25 20 20\r\n!CLEAR_UP 10 10 5\r\n!BLOCK_HOUSE 13\r\n" +
           "!SET_CURR_PLAYER 2\r\n!ADD_GOAL 1 0 0 1\r\n!CLEAR_UP 10 10 5\r\n!BLOCK_HOUSE 13\r\n",
       {{"Goals", goals + goals + goals}, {"Animals", animals + animals},
        {"Map Revealers", revealers + revealers}, {"Blocked Buildings", blocked}},
       1, {"Line 7: !CLEAR_UP 10 10 5", "Line 8: !BLOCK_HOUSE 13", "Line 18: !BLOCK_HOUSE 13"}},
  };
  // For "lines under teams that are not human", the AI team's goal and animal are kept while its
  // revealer and blocked building are passed over. The team with no kind set keeps its goal and
  // revealer but passes over its blocked building, and the human team's lines are all read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    prompts.clear();
    // Two header lines come first, so the positions reported for passed-over lines count them too.
    Load("!SET_MAP a.map\r\n!SET_MAX_PLAYER 3\r\n" + c.script);
    MissionData->Busy = false;
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
    // Captions are joined with | so a mismatch prints the whole list on both sides.
    for (const auto& [group, captions] : c.lists) {
      EXPECT_EQ(Captions(Node({"Generic", group})).join(u'|').toStdString(), captions.join(u'|').toStdString())
          << group.toStdString();
    }
    EXPECT_EQ(MissionData->LoadSummary.FirstLines.join(u'|').toStdString(), c.passedOver.join(u'|').toStdString());
    // The centre screen is a value, not a list: the last block's value stays, 7 or 9 here, or the
    // default 1 when no block sets it.
    EXPECT_EQ(NodeData(Node({"Generic", "Centre Screen at"}))->X, c.centreX);
  }
}
