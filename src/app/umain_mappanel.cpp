// The main window's side of the map: loading the map file, keeping the view
// pictures and minimap frame in step with the scroll positions, edge
// scrolling, the minimap's mouse, the display filters, the placement
// palette with its parameter controls, the map menu, deleting the selected
// node and the full-width left panel.

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "app/umain.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/gamepath.h"
#include "platform/panelstatusbar.h"
#include "platform/eventhook.h"
#include "platform/picturecontrol.h"
#include "platform/prompts.h"

namespace {

// Pixels per map tile. Scroll values are in pixels, so dividing by this gives tiles and
// multiplying gives pixels.
constexpr int TileSize = TMapData::TileSize;

// Gives the panels back on every way out of a map load that hid them.
class LoadingViewShown {
 public:
  // Only a guard whose Show ran gives anything back. A guard made while a document load already
  // shows the loading view leaves that view alone.
  explicit LoadingViewShown(TfrmHoVEd& w) : w_(w) {}
  ~LoadingViewShown() {
    if (!shown_) return;
    w_.lblLoading->setVisible(false);
    w_.lblStatus->setVisible(false);
    w_.SetDisplayJoke(false);
    w_.pnlScrollBoxHolder->setVisible(true);
    w_.pnlLeftTab->setVisible(true);
  }
  void Show() {
    // Switches to the map page first, so the loading view is seen even when another page was open.
    w_.SwitchMainPage(w_.tsGUI);
    w_.pnlScrollBoxHolder->setVisible(false);
    w_.pnlLeftTab->setVisible(false);
    w_.lblLoading->setVisible(true);
    w_.lblStatus->setVisible(true);
    w_.SetDisplayJoke(true);
    shown_ = true;
  }
  // Copying is deleted so that only one guard can restore the panels.
  LoadingViewShown(const LoadingViewShown&) = delete;
  LoadingViewShown& operator=(const LoadingViewShown&) = delete;

 private:
  TfrmHoVEd& w_;
  bool shown_ = false;
};

// Returns the index of the first checked button, such as 3 when the fourth is checked. It returns
// 0 when none is checked or a slot is null, which matches the compass's default.
int CheckedNumber(const std::array<QRadioButton*, 8>& buttons) {
  for (int d = 0; d < 8; ++d) {
    if (buttons[d] && buttons[d]->isChecked()) return d;
  }
  return 0;
}

template <std::size_t N>
int IndexOf(const std::array<PictureControl*, N>& pictures, const PictureControl* p) {
  for (std::size_t i = 0; i < N; ++i) {
    if (pictures[i] == p) return int(i);
  }
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Wiring

void TfrmHoVEd::ConnectMapPanelHandlers() {
  // A map load lets events run: it is one of the document's operations.
  connect(btnLoadMap, &QPushButton::clicked, this, [this] { RunDocumentOperation([this] { btnLoadMapClick(); }); });
  // Return in the path box clicks the hidden Load button, so it takes the same document-operation
  // path as the button.
  connect(edtMapFile, &QLineEdit::returnPressed, btnLoadMap, &QPushButton::click);
  connect(btnBrowse, &QPushButton::clicked, this, &TfrmHoVEd::btnBrowseClick);
  // Both scroll bars repaint. sbMapPaint compares each value with the last one it saw, so the axis
  // that did not move redraws nothing.
  connect(sbMap->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TfrmHoVEd::sbMapPaint);
  connect(sbMap->verticalScrollBar(), &QScrollBar::valueChanged, this, &TfrmHoVEd::sbMapPaint);
  connect(tmrScroll, &QTimer::timeout, this, &TfrmHoVEd::tmrScrollTimer);

  // Resizes of the view and its holder, and the pointer over the window and
  // the left panel, arrive through one filter.
  auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && (watched == sbMap || watched == pnlScrollBoxHolder)) {
      sbMapResize();
      sbMapPaint();
      // A larger view shows blocks that no scroll has drawn yet.
      if (MapData && watched == sbMap) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        // sbMapPaint updates images only when a scroll value changed. A resize at the same scroll
        // would otherwise leave the new area undrawn, so the update uses the event's new size.
        MapData->UpdateVisibleImages(sbMap->horizontalScrollBar()->value(), sbMap->verticalScrollBar()->value(),
                                     size.width(), size.height(), false);
      }
    } else if (event->type() == QEvent::MouseMove) {
      const Qt::MouseButtons buttons = static_cast<QMouseEvent*>(event)->buttons();
      if (watched == pnlLeftTab || watched == pcMapItems || watched == tsTreeView ||
          watched == tsOptions || watched == tsPlacement) {
        // Moves over the left panel go to pcMapItemsMouseMove, which also stops edge scrolling;
        // other moves only check panning.
        pcMapItemsMouseMove(buttons);
      } else {
        FormMouseMove(buttons);
      }
    }
    // Returning false lets every event still reach its own widget.
    return false;
  });
  sbMap->installEventFilter(hook);
  pnlScrollBoxHolder->installEventFilter(hook);
  for (QWidget* w : {static_cast<QWidget*>(this), tsGUI, TreeView->viewport(), pnlLeftTab,
                     static_cast<QWidget*>(pcMapItems), tsTreeView, tsOptions, tsPlacement}) {
    // Tracking makes moves with no button pressed reach the filter too.
    w->setMouseTracking(true);
    w->installEventFilter(hook);
  }

  connect(imMiniMap, &PictureControl::mousePressed, this,
          [this](QMouseEvent* e) { imMiniMapMouseDown(int(e->position().x()), int(e->position().y())); });
  connect(imMiniMap, &PictureControl::mouseMoved, this, [this](QMouseEvent* e) {
    imMiniMapMouseMove(e->buttons(), int(e->position().x()), int(e->position().y()));
  });
  connect(imMiniMap, &PictureControl::mouseReleased, this, [this](QMouseEvent*) { imMiniMapMouseUp(); });

  // Every palette picture, including each array's members, reports its click to imgVPRoadClick
  // with itself as the sender.
  QVector<PictureControl*> palette = {imgGPDelete, imgVPRoad, imgVPPloughfield, imgVPWineField,
                                      imgAPClearUp5, imgAPClearUp10, imgAPClearUp15,
                                      imgAPClearUpOther, imgAPCenterScreen, imgAPAIStartPosition,
                                      imgAPAIDefenceMelee, imgAPAIDefenceAntiHorse,
                                      imgAPAIDefenceRanged, imgAPAIDefenceMounted};
  for (PictureControl* p : imgVPBuildings) palette << p;
  for (PictureControl* p : imgUPUnits) palette << p;
  for (PictureControl* p : imgAPAnimals) palette << p;
  for (PictureControl* p : imgTPTroops) palette << p;
  for (PictureControl* p : palette) {
    connect(p, &PictureControl::clicked, this, [this, p] { imgVPRoadClick(p); });
  }
  // toggled fires for the button that was unchecked and for the one that was checked. Each call
  // reads the currently checked button, so the last call stores the right direction.
  for (QRadioButton* b : rbDir) connect(b, &QRadioButton::toggled, this, &TfrmHoVEd::rbDirChange);
  for (QRadioButton* b : rbDirT) connect(b, &QRadioButton::toggled, this, &TfrmHoVEd::rbDirTChange);
  connect(seRadius, &QSpinBox::valueChanged, this, &TfrmHoVEd::seRadiusChange);
  connect(seAPClearUp, &QSpinBox::valueChanged, this, &TfrmHoVEd::seAPClearUpChange);
  connect(seNumMen, &QSpinBox::valueChanged, this, &TfrmHoVEd::seNumMenChange);
  // Both spin boxes share one handler, which stores the men and the rows together.
  connect(seNumRows, &QSpinBox::valueChanged, this, &TfrmHoVEd::seNumMenChange);
  connect(cbAIDefenceStatus, &QComboBox::currentIndexChanged, this,
          &TfrmHoVEd::cbAIDefenceStatusChange);
  connect(cbFullHealth, &QCheckBox::toggled, this, &TfrmHoVEd::cbFullHealthChange);
  for (QCheckBox* box : {cbTeam1, cbTeam2, cbTeam3, cbTeam4, cbTeam5, cbTeam6, cbTeam7, cbTeam8,
                         cbBuildings, cbRoads, cbFields, cbUnits, cbOther, cbAI, cbMapObjects,
                         cbMPNone, cbMPTroops, cbMPTaB}) {
    // Every filter box redraws the mission through cbTeamChange.
    connect(box, &QCheckBox::toggled, this, &TfrmHoVEd::cbTeamChange);
  }
  // Only a choice of the user's: the redraw itself refills the team list.
  connect(cbTeam, &QComboBox::activated, this, &TfrmHoVEd::cbTeamChange);
  connect(cbMultiplayerSection, &QComboBox::activated, this, &TfrmHoVEd::cbTeamChange);

  // Menu items are enabled just before the menu appears, from the cursor tile and the current
  // selection.
  connect(pmMap, &QMenu::aboutToShow, this, &TfrmHoVEd::pmMapPopup);
  connect(btnExpandTreeview, &QPushButton::clicked, this, &TfrmHoVEd::btnExpandTreeviewClick);
  connect(btnUnexpandTreeview, &QPushButton::clicked, this, &TfrmHoVEd::btnUnexpandTreeviewClick);
}

// ---------------------------------------------------------------------------
// Loading the map

namespace {

QString MissingMapText(const QString& Path) {
  // For a path of a.map, the message is rserrormapfilenotexist followed by: "a.map".
  return rserrormapfilenotexist + QStringLiteral(": \"") + Path + QLatin1Char('"');
}

}  // namespace

void TfrmHoVEd::ShowMissingMap(const QString& Path) {
  // An empty path hides and clears the overlay; any other path shows the message over the map.
  lblMapMissing->setText(Path.isEmpty() ? QString() : MissingMapText(Path));
  lblMapMissing->setVisible(!Path.isEmpty());
}

// Normalises the path, checks that the file exists, shows the loading view, loads, then resets the
// view images, scroll, minimap and object pictures before the mission redraw.
void TfrmHoVEd::btnLoadMapClick() {
  // The box and the reports show the path as the file system writes it,
  // whatever mix of separators it was typed or put together with.
  const QString path = gamepath::toFilePath(edtMapFile->text());
  edtMapFile->setText(path);
  // A missing file only reports an error; the map already loaded stays as it was.
  if (!QFileInfo::exists(path)) {
    prompts::error(QString(), MissingMapText(path));
    return;
  }
  // With no map object there is nothing to load into, but the box still keeps the normalised path.
  if (!MapData) return;

  LoadingViewShown loading(*this);
  // A document load already shows the loading view and gives it back itself.
  if (!GetDisplayJoke()) loading.Show();
  lblStatus->setText(rsloadingmap);
  // Lets the loading view paint before the load blocks the event loop.
  QCoreApplication::processEvents();

  // The missing-map overlay is cleared only when the load succeeds; after a failure it keeps its
  // text.
  if (MapData->LoadFromFile(path)) ShowMissingMap(QString());
  stbGUI->setPanelText(0, rswidth + QStringLiteral(": ") + QString::number(MapData->SizeX));
  stbGUI->setPanelText(1, rsheight + QStringLiteral(": ") + QString::number(MapData->SizeY));
  MapData->DrawMiniMap();
  for (TMyVisibleImageData& v : MapData->ViewImages) {
    // No view image keeps the block coordinates it had for the previous map when the update below
    // runs.
    v.BlockX = TMapData::NoBlock;
    v.BlockY = TMapData::NoBlock;
  }
  QScrollBar* h = sbMap->horizontalScrollBar();
  QScrollBar* v = sbMap->verticalScrollBar();
  // At 0, 0, setValue(0) would emit no valueChanged and sbMapPaint would find no change, so the
  // images are updated directly here.
  if (h->value() == 0 && v->value() == 0) {
    MapData->UpdateVisibleImages(0, 0, sbMap->width(), sbMap->height(), false);
  } else {
    // The paint that follows the scroll draws every block again.
    h->setValue(0);
    v->setValue(0);
    sbMapPaint();
  }
  // The old map's object pictures are freed before the new ones are created.
  MapData->FreeMapObjectImages();
  if (MissionData) {
    // The map's own objects end with the mission's redraw; once is enough.
    const bool busy = MissionData->Busy;
    // The previous Busy value is restored, not false, so a caller that had already set it keeps
    // it.
    MissionData->Busy = true;
    MapData->CreateMapObjectImages();
    MissionData->Busy = busy;
    // NeedsRefresh makes RefreshMission redraw even when nothing else asked for it.
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
  } else {
    MapData->CreateMapObjectImages();
  }
}

void TfrmHoVEd::ShowNoMap(const QString& Path) {
  edtMapFile->setText(Path);
  stbGUI->setPanelText(0, QString());
  stbGUI->setPanelText(1, QString());
  // The box and status bar are updated every time. Clearing and the mission redraw are skipped
  // when there is no map object, or when the map is already empty with a size of 0 and no file
  // name.
  if (!MapData || (MapData->SizeX == 0 && MapData->FileName.isEmpty())) return;
  MapData->Clear();
  if (MissionData) {
    // The mission's objects and their minimap dots are drawn again over no map.
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
  }
}

void TfrmHoVEd::btnBrowseClick() {
  // Refused while a document operation runs, so no second load starts inside one.
  if (DocumentOperationUnderWay()) return;
  prompts::FileRequest request;
  request.title = OpenDialogTitle;
  request.filter = QStringLiteral("Hollowvale Map File (*.map);;All Files (*)");
  const QString file = prompts::current().openFile(request);
  // An empty result means the dialog was cancelled, and nothing changes.
  if (file.isEmpty()) return;
  edtMapFile->setText(QFileInfo(file).absoluteFilePath());
  // Clicking the hidden Load button runs the load as a document operation, as its connection does.
  btnLoadMap->click();
}

// ---------------------------------------------------------------------------
// Scrolling

void TfrmHoVEd::sbMapPaint() {
  if (!MapData) return;
  const int h = sbMap->horizontalScrollBar()->value();
  const int v = sbMap->verticalScrollBar()->value();
  // View images are updated only when either scroll value moved since the last paint.
  if (h != LastHorzScroll || v != LastVertScroll) {
    MapData->UpdateVisibleImages(h, v, sbMap->width(), sbMap->height(), false);
  }
  if (h != LastHorzScroll) {
    // The minimap frame moves in whole tiles: a scroll of 2.5 tiles puts it at tile 2.
    MapData->MoveMiniMapFrame(h / TileSize, v / TileSize);
    LastHorzScroll = h;
  }
  if (v != LastVertScroll) {
    MapData->MoveMiniMapFrame(h / TileSize, v / TileSize);
    LastVertScroll = v;
  }
  // The view never shows more than half a tile past the map's last tile.
  const int limitX = TileSize * MapData->SizeX - TileSize - sbMap->width() + TileSize / 2;
  const int limitY = TileSize * MapData->SizeY - TileSize - sbMap->height() + TileSize / 2;
  if (v + sbMap->height() > TileSize * MapData->SizeY) sbMap->verticalScrollBar()->setValue(limitY);
  if (h + sbMap->width() > TileSize * MapData->SizeX) sbMap->horizontalScrollBar()->setValue(limitX);
}

void TfrmHoVEd::tmrScrollTimer() {
  // The timer is stopped while the scrolling and redraws run and started again at the end, so the
  // next tick comes a full interval after this tick's work.
  tmrScroll->stop();
  if (MapData) {
    QScrollBar* hb = sbMap->horizontalScrollBar();
    QScrollBar* vb = sbMap->verticalScrollBar();
    const QSize view = sbMap->viewport()->size();
    auto step = [this] { return std::max(1, seScrollSpeed->value()); };
    // Left and up stop at 0 instead of going negative: a value of 5 with a step of 12 becomes 0.
    if (MapData->ScrollLeft) hb->setValue(hb->value() < step() ? 0 : hb->value() - step());
    if (MapData->ScrollUp) vb->setValue(vb->value() < step() ? 0 : vb->value() - step());
    if (MapData->ScrollRight) {
      const int s = step();
      // When the next step would bring the right edge to the start of the last tile or beyond, the
      // view snaps to the same limit that sbMapPaint uses.
      if (hb->value() + view.width() + s >= TileSize * (MapData->SizeX - 1)) {
        hb->setValue(TileSize * MapData->SizeX - TileSize - view.width() + TileSize / 2);
      } else {
        hb->setValue(hb->value() + s);
      }
    }
    if (MapData->ScrollDown) {
      const int s = step();
      if (vb->value() + view.height() + s >= TileSize * (MapData->SizeY - 1)) {
        vb->setValue(TileSize * MapData->SizeY - TileSize - view.height() + TileSize / 2);
      } else {
        vb->setValue(vb->value() + s);
      }
    }
  }
  tmrScroll->start();
}

// ---------------------------------------------------------------------------
// Minimap

void TfrmHoVEd::imMiniMapMouseDown(int X, int Y) {
  // Dragging is set even without a map, so the release clears it either way.
  MiniMapDragging = true;
  if (!MapData) return;
  const int w = sbMap->viewport()->width();
  const int h = sbMap->viewport()->height();
  const int mapW = TileSize * MapData->SizeX;
  const int mapH = TileSize * MapData->SizeY;
  // Coordinates are read as one minimap pixel per tile, and the view is centred on that tile. For
  // X = 10, 32-pixel tiles and an 800-pixel view, this gives 320 − 400 = −80, which the scroll bar
  // clamps to its minimum. Negative coordinates are ignored.
  if (X >= 0) {
    sbMap->horizontalScrollBar()->setValue(X * TileSize + w / 2 >= mapW
                                               ? mapW - TileSize - w + TileSize / 2
                                               : X * TileSize - w / 2);
  }
  if (Y >= 0) {
    sbMap->verticalScrollBar()->setValue(Y * TileSize + h / 2 >= mapH
                                             ? mapH - TileSize - h + TileSize / 2
                                             : Y * TileSize - h / 2);
  }
}

void TfrmHoVEd::imMiniMapMouseMove(Qt::MouseButtons Buttons, int X, int Y) {
  // Forwarded first, so edge scrolling stops while the pointer is over the minimap.
  pcMapItemsMouseMove(Buttons);
  if (!MiniMapDragging || !MapData) return;
  const int w = sbMap->viewport()->width();
  const int h = sbMap->viewport()->height();
  const int mapW = TileSize * MapData->SizeX;
  const int mapH = TileSize * MapData->SizeY;
  if (X >= 0) {
    // Dragging recentres the view like a press, but it snaps to the limit once the centre reaches
    // the last tile.
    sbMap->horizontalScrollBar()->setValue(X * TileSize + w / 2 >= mapW - TileSize
                                               ? mapW - TileSize - w + TileSize / 2
                                               : X * TileSize - w / 2);
  }
  if (Y >= 0) {
    sbMap->verticalScrollBar()->setValue(Y * TileSize + h / 2 >= mapH - TileSize
                                             ? mapH - TileSize - h + TileSize / 2
                                             : Y * TileSize - h / 2);
  }
}

void TfrmHoVEd::imMiniMapMouseUp() {
  MiniMapDragging = false;
  // Releasing also ends any panning the map had started.
  if (MapData) MapData->SetPanning(false);
}

void TfrmHoVEd::FormMouseMove(Qt::MouseButtons Buttons) {
  if (MapData) MapData->CheckPanning(Buttons);
}

void TfrmHoVEd::pcMapItemsMouseMove(Qt::MouseButtons Buttons) {
  if (!MapData) return;
  // Edge scrolling stops unless a mission drag is under way, so a drag can still scroll the map
  // while the pointer is over the panel.
  if (!MissionData || !MissionData->Dragging) {
    MapData->ScrollLeft = false;
    MapData->ScrollUp = false;
    MapData->ScrollRight = false;
    MapData->ScrollDown = false;
  }
  MapData->CheckPanning(Buttons);
}

// ---------------------------------------------------------------------------
// The palette and its parameters

void TfrmHoVEd::pcMapItemsChange() {
  // Set while the tabs are changed by code, so that only the user's switches reach the tools.
  if (SuppressMapItemsChange) return;
  if (pcMapItems->currentWidget() == tsPlacement) {
    // Returning to the placement tab arms the last chosen picture again; the other tabs place
    // nothing.
    if (CurrentPaletteImage) imgVPRoadClick(CurrentPaletteImage);
  } else if (MissionData) {
    MissionData->SetCurrentlyPlacingItem(cpNull);
  }
  if (MissionData) MissionData->RefreshMission();
}

void TfrmHoVEd::imgVPRoadClick(PictureControl* Sender) {
  if (!Sender) return;
  CurrentPaletteImage = Sender;
  // The frame moves into the clicked picture's content widget and is centred there the same way as
  // at start.
  if (QWidget* tab = Sender->parentWidget()) {
    imgPalleteSelection->setParent(tab);
    imgPalleteSelection->move(Sender->x() + Sender->width() / 2 - 16,
                              Sender->y() + Sender->height() / 2 - 16);
    imgPalleteSelection->show();
    imgPalleteSelection->raise();
  }

  TMissionData* md = MissionData;
  // The tool is cleared before any parameter changes and set only at the end, so no half-set tool
  // is ever active.
  if (md) md->SetCurrentlyPlacingItem(cpNull);
  TCurrentlyPlacingItem tool = cpNull;
  bool aiDefence = false;
  bool animal = false;
  bool reveal = false;
  if (Sender == imgGPDelete) {
    tool = cpDelete;
  } else if (Sender == imgVPRoad) {
    tool = cpRoad;
  } else if (Sender == imgVPPloughfield) {
    tool = cpPloughfield;
  } else if (Sender == imgVPWineField) {
    tool = cpWineField;
  } else if (const int b = IndexOf(imgVPBuildings, Sender); b >= 0) {
    tool = cpBuilding;
    if (md) md->PlaceBuildingType = b;
  } else if (const int u = IndexOf(imgUPUnits, Sender); u >= 0) {
    tool = cpUnit;
    if (md) md->PlaceUnitType = u;
  } else if (const int a = IndexOf(imgAPAnimals, Sender); a >= 0) {
    tool = cpAnimal;
    animal = true;
    if (md) md->PlaceAnimalType = a;
  } else if (const int t = IndexOf(imgTPTroops, Sender); t >= 0) {
    tool = cpTroops;
    if (md) {
      md->PlaceTroopType = t;
      md->PlaceDirection = CheckedNumber(rbDirT);
      md->PlaceNumMen = seNumMen->value();
      md->PlaceNumRows = seNumRows->value();
      md->PlaceFullHealth = cbFullHealth->isChecked();
    }
  } else if (Sender == imgAPClearUp5 || Sender == imgAPClearUp10 || Sender == imgAPClearUp15 ||
             Sender == imgAPClearUpOther) {
    tool = cpClearUp;
    reveal = true;
    // The three fixed pictures give radius 5, 10 or 15. The fourth takes the spin box's value of 1
    // to 16.
    const int radius = Sender == imgAPClearUp5    ? 5
                       : Sender == imgAPClearUp10 ? 10
                       : Sender == imgAPClearUp15 ? 15
                                                  : seAPClearUp->value();
    if (md) md->PlaceClearUpRadius = radius;
  } else if (Sender == imgAPCenterScreen) {
    tool = cpCenterScreen;
  } else if (Sender == imgAPAIStartPosition) {
    tool = cpAIStartPos;
  } else if (Sender == imgAPAIDefenceMelee || Sender == imgAPAIDefenceAntiHorse ||
             Sender == imgAPAIDefenceRanged || Sender == imgAPAIDefenceMounted) {
    tool = cpAIDefence;
    aiDefence = true;
    if (md) {
      md->PlaceAITroopType = Sender == imgAPAIDefenceMelee       ? hatNormal
                             : Sender == imgAPAIDefenceAntiHorse ? hatLancePikeMen
                             : Sender == imgAPAIDefenceRanged    ? hatRanged
                                                                 : hatMounted;
      md->PlaceDirection = CheckedNumber(rbDir);
      md->PlaceDefenceRadius = seRadius->value();
      // currentIndex is -1 when the list is empty, and that is stored as 0.
      md->PlaceAILine = std::max(0, cbAIDefenceStatus->currentIndex());
    }
  }
  if (md) md->SetCurrentlyPlacingItem(tool);

  // Only the fourth reveal picture enables the radius spin box; seAPClearUpChange then keeps the
  // mission in step.
  seAPClearUp->setEnabled(Sender == imgAPClearUpOther);
  for (QWidget* w : {static_cast<QWidget*>(lblDirection), static_cast<QWidget*>(lblRadius),
                     static_cast<QWidget*>(seRadius), static_cast<QWidget*>(cbAIDefenceStatus)}) {
    w->setEnabled(aiDefence);
  }
  // The AI direction compass and its fields are usable only with an AI defence tool.
  for (QRadioButton* b : rbDir) b->setEnabled(aiDefence);

  const bool multiplayer = md && md->IsMultiplayerMission();
  bool team = true;
  bool section = true;
  // Animals and delete use neither team nor section. Reveal uses both only in a multiplayer
  // mission. Centre screen uses a team only in multiplayer, never a section. Every other tool uses
  // both.
  if (animal || Sender == imgGPDelete) {
    team = section = false;
  } else if (reveal || Sender == imgAPCenterScreen) {
    team = multiplayer;
    section = multiplayer && reveal;
  }
  cbTeam->setEnabled(team);
  lblMultiplayerSection->setEnabled(section);
  cbMultiplayerSection->setEnabled(section);
}

void TfrmHoVEd::rbDirChange() {
  // Both compasses write the same PlaceDirection, so the one changed last wins.
  if (MissionData) MissionData->PlaceDirection = CheckedNumber(rbDir);
}

void TfrmHoVEd::rbDirTChange() {
  // The troop compass stores the troop direction in the same place as the AI compass.
  if (MissionData) MissionData->PlaceDirection = CheckedNumber(rbDirT);
}

void TfrmHoVEd::seRadiusChange() {
  if (MissionData) MissionData->PlaceDefenceRadius = seRadius->value();
}

void TfrmHoVEd::seAPClearUpChange() {
  if (MissionData) MissionData->PlaceClearUpRadius = seAPClearUp->value();
}

void TfrmHoVEd::seNumMenChange() {
  if (!MissionData) return;
  MissionData->PlaceNumMen = seNumMen->value();
  MissionData->PlaceNumRows = seNumRows->value();
}

void TfrmHoVEd::cbAIDefenceStatusChange() {
  if (MissionData) MissionData->PlaceAILine = std::max(0, cbAIDefenceStatus->currentIndex());
}

void TfrmHoVEd::cbFullHealthChange() {
  if (MissionData) MissionData->PlaceFullHealth = cbFullHealth->isChecked();
}

void TfrmHoVEd::cbTeamChange() {
  // Any filter or team change forces a full mission redraw.
  if (!MissionData) return;
  MissionData->NeedsRefresh = true;
  MissionData->RefreshMission();
}

// ---------------------------------------------------------------------------
// The map menu and deleting

void TfrmHoVEd::pmMapPopup() {
  if (!MissionData || !MapData) return;
  // Cycle is offered only when more than one object stands on the cursor's tile.
  mmiCycle->setEnabled(MissionData->SeveralObjectsOnTile(MapData->CursorX, MapData->CursorY));
  if (const TGenericMissionObject* s = MissionData->SelectedObject) {
    // With nothing selected, Delete keeps whatever state it last had.
    mmiDelete->setEnabled(s->ObjectType != hvoCenterScreen && s->ObjectType != hvoAIStartPosition);
  }
}

// ---------------------------------------------------------------------------
// Full-width left panel

void TfrmHoVEd::btnExpandTreeviewClick() { SetLeftPanelFullWidth(true); }

void TfrmHoVEd::btnUnexpandTreeviewClick() { SetLeftPanelFullWidth(false); }

void TfrmHoVEd::SetLeftPanelFullWidth(bool Full) {
  // The panel stretches over the room the window has instead of taking a
  // width of its own: the map view cannot be narrower than its scroll bars,
  // so beside a panel of the row's width it would widen the window. The
  // view itself hides, not its holder, which the loading and saving work
  // hide and show again.
  if (Full) {
    pnlLeftTab->setMinimumWidth(0);
    pnlLeftTab->setMaximumWidth(QWIDGETSIZE_MAX);
  } else {
    // Leaving full-width mode uses the width option, not the page's starting 200.
    pnlLeftTab->setFixedWidth(sePanelWidth->value());
  }
  mapPanelsRow_->setStretchFactor(pnlLeftTab, Full ? 1 : 0);
  mapPanelsRow_->setStretchFactor(pnlScrollBoxHolder, Full ? 0 : 1);
  // The spacing is dropped in full-width mode because the hidden view leaves no gap to keep.
  mapPanelsRow_->setSpacing(Full ? 0 : 2);
  sbMap->setVisible(!Full);
  // The tabs take the minimap's place at the top.
  imMiniMap->setVisible(!Full);
  btnExpandTreeview->setVisible(!Full);
  btnUnexpandTreeview->setVisible(Full);
}

// isHidden reflects only this button's own hide or show, so the answer stays right while the map
// page itself is hidden.
bool TfrmHoVEd::LeftPanelFullWidth() const { return !btnUnexpandTreeview->isHidden(); }
