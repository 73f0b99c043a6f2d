#pragma once
// The game's own map of the mission being edited: the terrain of every tile
// read from a *.map file, the terrain pictures on the map view, the map's
// own objects (trees and the like), the minimap with its frame and the
// cursor picture. The map is never written back.
//
// Coordinates: file tile (x, y) counts from 1 and has its top-left corner at
// content pixel ((x - 1) * 40, (y - 1) * 40), so script position (X, Y) is
// file tile (X + 1, Y + 1). The terrain is drawn in blocks of 32 by 32 tiles
// (1280 by 1280 pixels) into view pictures that leapfrog over the map as the
// view scrolls: four, and more when a large view shows more blocks at once.
//
// The main window owns the view, the minimap control and the picture lists;
// this class is handed them and places its pictures into the view's scene.

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <Qt>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QWidget;
struct PictureLists;

struct TMapTile {
  int32_t Terrain = 0;    // picture number in each terrain list and the minimap list
  int32_t Rotation = 0;   // 0..3 chooses the terrain list; anything else draws the fallback picture
  int32_t MapObject = 0;  // map object number, 255 = none
};

// One of the four terrain pictures of the view.
struct TMyVisibleImageData {
  QGraphicsPixmapItem* Image = nullptr;
  bool InUse = false;  // shows a block that the current redraw wants
  int32_t BlockX = 0;  // the block shown; NoBlock in both = none, so it is drawn again
  int32_t BlockY = 0;
  // The block canvas the picture showed before it was made blank, kept for
  // the next block it shows.
  QPixmap SpareCanvas;
};

// Where a map object's picture stands relative to its tile's top-left
// corner, and which picture of the tree list it shows.
struct TTreeOffsetData {
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  int32_t Picture = 0;
};

// The drawing entries of the map's own objects, by map object number. Numbers
// without a picture of their own show tree picture 0, the empty one, and
// the map makes no picture for them.
const std::array<TTreeOffsetData, 256>& MapObjectOffsets();
constexpr int EmptyTreePicture = 0;

// The map scene's spatial index. Without it every scroll step looks at every
// picture of the mission; with it, each picture made, moved or freed updates
// the index, and a load or unload puts tens of thousands of pictures on few
// tiles first, so every such update searches a crowded part of the index.
// So bulk changes drop the index (false) and the mission's redraw builds it
// again once they are done (true).
void SetMapSceneIndexed(QGraphicsScene* Scene, bool Indexed);
// Has the scene's index, just made, file every item afresh under Bounds, in
// parts of the map of a fixed size; the index is built on the next search.
void FileMapSceneWithin(QGraphicsScene* Scene, const QRectF& Bounds);

class TMapData {
 public:
  static constexpr int MaxMapSize = 220;    // tiles in each direction
  static constexpr int TileSize = 40;       // pixels
  static constexpr int BlockTiles = 32;     // tiles per block side
  static constexpr int BlockSize = BlockTiles * TileSize;
  static constexpr int MaxBlock = 6;        // blocks 0..6 in each direction
  static constexpr int NoBlock = 10;
  static constexpr int MiniMapSize = 200;   // pixels = tiles
  static constexpr int NoMapObject = 255;
  static constexpr int FallbackTilePicture = 60;  // of the rotation-0 list
  static constexpr int PastEndByte = 26;    // what reading past the file's end gives
  static constexpr int HeaderBytes = 8;
  static constexpr int TileRecordBytes = 23;
  static constexpr qreal TerrainZ = -1;     // the terrain stays behind every other map picture

  // sbMap: the map view (a scene is made for it when it has none).
  // imMiniMap: the 200 by 200 minimap control; the frame lines are placed on
  // it and let the mouse through to it.
  // pictures: the terrain, minimap and tree lists; must outlive the map.
  // cursorPicture: the map cursor, the drawing table's cursor picture.
  TMapData(QGraphicsView& sbMap, QLabel& imMiniMap, const PictureLists& pictures,
           const QPixmap& cursorPicture);
  ~TMapData();
  TMapData(const TMapData&) = delete;
  TMapData& operator=(const TMapData&) = delete;

  static constexpr int StartViewImages = 4;

  // Makes the four view pictures (blank, at blocks (0, 0), (1, 0), (0, 1),
  // (1, 1)) and the minimap frame. Run once after construction.
  void CreateViewImages();

  // Reads a map file (a file-system path; game paths are converted by the
  // caller). A missing or unreadable file, or one whose size is not 1 to
  // 220 tiles in each direction, is reported and leaves the map as it was.
  // Either way the view pictures become blank at their start blocks.
  // Returns whether a map was read.
  bool LoadFromFile(const QString& FileName);

  // Shows no map, as before the first was read: no terrain, no map
  // objects, a black minimap, size 0 and no FileName. For a mission whose
  // map cannot be shown, which must not stand on the map shown before.
  void Clear();

  // Makes sure every block under the viewport (content pixels X, Y, size
  // Width by Height) is drawn, reusing the pictures whose blocks left the
  // view and adding pictures when the view shows more blocks than there are
  // pictures. Recreate first makes the four start pictures blank at their
  // start blocks, which then count as drawn, and any added ones blank.
  void UpdateVisibleImages(int X, int Y, int Width, int Height, bool Recreate);

  // Draws one block of terrain into a view picture. Tiles outside the map
  // are left black; a block beyond MaxBlock is reported and left black.
  void RenderBlock(QGraphicsPixmapItem* Image, int BlockX, int BlockY);

  // Draws the terrain-only minimap (one pixel per tile, the map's last row
  // and column left black), keeps a copy in MiniMapBitmap and shows it.
  void DrawMiniMap();
  // Puts the top-left pixel of Bitmap at minimap pixel (X, Y) of
  // MiniMapCanvas. Call ShowMiniMap when done drawing.
  void DrawMiniMapPixel(int X, int Y, const QPixmap& Bitmap);
  // Shows MiniMapCanvas on the minimap control.
  void ShowMiniMap();

  // The white frame marking the visible part on the minimap, in minimap
  // pixels (= tiles).
  void SizeMiniMapFrame(int Width, int Height);
  void MoveMiniMapFrame(int X, int Y);

  // Makes and places a picture for every map object of the loaded map that
  // has one of its own, then runs OnMapObjectsPlaced.
  void CreateMapObjectImages();
  // Frees every map-object picture (before the objects of a new map are made).
  void FreeMapObjectImages();

  // Moves the cursor tile (script coordinates) and its picture.
  void SetCursorTile(int X, int Y);

  // Map mouse: the pointer over the map view, X and Y in content pixels,
  // Buttons and Keys what is held. The view's mouse events reach these and
  // the mission's handlers through the router the map installs on it.
  void MapMouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Keys, int X, int Y);
  void MapMouseLeave();
  // Panning shows the grab hand over the map.
  void SetPanning(bool Value);
  // Ends panning once the right button is seen released elsewhere.
  void CheckPanning(Qt::MouseButtons Buttons);

  // The mission's redraw, run after the map objects are placed; set by
  // whoever holds the mission state.
  std::function<void()> OnMapObjectsPlaced;

  // Terrain of the loaded map as Tiles[x][y], x and y from 1 (index 0 is
  // unused). Entries beyond SizeX / SizeY keep what an earlier, larger map
  // left there.
  std::array<std::array<TMapTile, MaxMapSize + 1>, MaxMapSize + 1> Tiles{};
  // The picture of the map object on each tile, as Tiles; null where none.
  std::array<std::array<QGraphicsPixmapItem*, MaxMapSize + 1>, MaxMapSize + 1> ObjectImages{};
  // The frame lines: left, top, right, bottom.
  std::array<QPointer<QWidget>, 4> MiniMapFrame;
  // The view pictures: the four start ones first, then any a large view added.
  std::vector<TMyVisibleImageData> ViewImages;
  int32_t SizeX = 0;  // map size in tiles, 0 before any map
  int32_t SizeY = 0;
  QString FileName;   // the last map file read
  // The last map file refused, until a map is read. Loads that the program
  // starts by itself (a redraw, a page switch that re-parses nothing) pass
  // it over, so that one refusal is reported once and never loops.
  QString RefusedFileName;
  int32_t CursorX = 0;  // the cursor tile, script coordinates
  int32_t CursorY = 0;
  QGraphicsPixmapItem* CursorImage = nullptr;
  QImage MiniMapCanvas;  // what the minimap control shows: terrain plus the mission's dots
  QImage MiniMapBitmap;  // the terrain-only minimap, to restore the canvas from
  bool ScrollLeft = false;  // edge-scroll flags
  bool ScrollUp = false;
  bool ScrollRight = false;
  bool ScrollDown = false;
  bool Panning = false;
  bool PanRestart = false;
  int32_t PanX = 0;
  int32_t PanY = 0;

 private:
  bool ReadMapFile(const QString& path);
  // The view scrolls over the map, short of its last row and column.
  void SetScrollRange();
  const QPixmap* TilePicture(const TMapTile& tile) const;
  bool OnMap(int x, int y) const;
  void MakeViewImage(int index);
  void CreateMiniMapFrame();

  const PictureLists& pictures_;
  QPointer<QGraphicsView> sbMap_;
  QPointer<QGraphicsScene> scene_;
  // Owned by the view's viewport, which may go first; a map that goes
  // first takes its router with it, so that a view showing one map after
  // another does not gather a router per map, each handling every event.
  QPointer<QObject> mouseRouter_;
  QPointer<QLabel> imMiniMap_;
  // One past the largest x or y of a map-object picture made since the last
  // freeing; no picture stands at or beyond it.
  int objectImagesEnd_ = 0;
};

// The one map of the program, made by the main window at start-up.
extern TMapData* MapData;
