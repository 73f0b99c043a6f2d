// The Map page of the main window: map file row, loading view and hint
// page, left panel with minimap, mission tree, display options and the
// placement palette, the map view and the status bar.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/umain.h"
#include "mission/umap.h"
#include "platform/elidingcombobox.h"
#include "platform/framepieces.h"
#include "platform/panelstatusbar.h"
#include "platform/picturecontrol.h"
#include "platform/stackingrow.h"
#include "windowpictures.h"

namespace {

// Sets the object name on the widget and hands back the same pointer with its own type, so
// creating, naming and storing a widget fit in one expression.
template <typename T>
T* named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// The object name comes in as Latin-1 text; the caption defaults to an empty string when none is
// passed.
QLabel* newLabel(QWidget* parent, const char* name, const QString& text = QString()) {
  return named(new QLabel(text, parent), QString::fromLatin1(name));
}

// The check box gets no caption here, only its object name and its starting state.
QCheckBox* newCheck(QWidget* parent, const QString& name, bool checked) {
  auto* box = named(new QCheckBox(parent), name);
  box->setChecked(checked);
  return box;
}

// The range is set before the value because QSpinBox starts at 0 to 99 and clamps every value.
// sePanelWidth (100 to 800, value 200) would otherwise be clamped to 99 and then raised to 100 by
// the later range.
QSpinBox* newSpin(QWidget* parent, const char* name, int low, int high, int value) {
  auto* spin = named(new QSpinBox(parent), QString::fromLatin1(name));
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

// The left panel is narrow: its page controls use a smaller tab font so
// that every tab stays in view.
void compactTabs(QTabWidget* tabs) {
  // The tab bar's own point size is scaled by 0.85, so a 9 pt font becomes 7.65 pt. The style
  // sheet then fixes each tab's padding, border and colours so that the smaller tabs stay
  // readable.
  QFont font = tabs->tabBar()->font();
  font.setPointSizeF(font.pointSizeF() * 0.85);
  tabs->tabBar()->setFont(font);
  tabs->tabBar()->setStyleSheet(QStringLiteral(
      "QTabBar::tab { padding: 3px 3px; margin-right: 1px; border: 1px solid #a8a8a8;"
      " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px; background: #e4e4e4; }"
      "QTabBar::tab:selected { background: #fafafa; }"));
}

// Side in pixels of every palette cell. Each picture is fixed to it, so grid cells never stretch.
constexpr int kPaletteCell = 34;
// Pictures per palette row, used by paletteGrid as the divisor for rows and columns.
constexpr int kPaletteColumns = 5;

// The lambda copies mapObject by value, so each control builds its own palette picture from its
// own number when windowpictures::palettePicture is called.
PictureControl* newPalettePicture(QWidget* parent, const QString& name, int mapObject) {
  auto* picture = named(new PictureControl(parent), name);
  picture->setPictureWhenShown([mapObject] { return windowpictures::palettePicture(mapObject); });
  picture->setFixedSize(kPaletteCell, kPaletteCell);
  picture->setCursor(Qt::PointingHandCursor);
  return picture;
}

// Palette pictures in rows of five, from the top-left corner, so that they
// keep their places whatever the panel's width.
QGridLayout* paletteGrid(const QVector<PictureControl*>& pictures) {
  // Spacing of 2 between cells of 34 pixels puts five columns in 5 × 34 + 4 × 2 = 178 pixels.
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Picture i goes to row i / 5 and column i % 5, so the seventh picture (i = 6) lands in row 1,
  // column 1.
  for (int i = 0; i < pictures.size(); ++i) grid->addWidget(pictures[i], i / kPaletteColumns, i % kPaletteColumns);
  return grid;
}

// The content of a palette page, inside a scroll area that fills the page:
// in a small window the pictures keep their places and the page scrolls,
// instead of the layout pushing them onto each other.
QWidget* paletteContent(QWidget* page) {
  // Zero margins let the scroll area fill the page. widgetResizable makes the content as wide as
  // the viewport while still scrolling when it is taller. The returned content widget has no
  // layout yet; each caller installs one.
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(page);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  scroll->setWidget(content);
  outer->addWidget(scroll);
  return content;
}

// Eight direction buttons laid out as a compass: 0 up, then clockwise.
QGridLayout* compass(QWidget* parent, std::array<QRadioButton*, 8>& buttons, const char* prefix) {
  // Cells are QPoint(column, row): index 0 is top middle, 2 is right middle, 4 is bottom middle
  // and 7 is top left. The centre (1, 1) stays empty.
  static const QPoint cells[8] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int d = 0; d < 8; ++d) {
    // Object names are the prefix plus the index, such as "rbDirT3". Radio buttons with the same
    // parent exclude each other, so each compass must sit in a content widget of its own.
    buttons[d] = named(new QRadioButton(parent), QString::fromLatin1(prefix) + QString::number(d));
    grid->addWidget(buttons[d], cells[d].y(), cells[d].x());
  }
  // Direction 0 starts checked, so a direction is always chosen. CheckedNumber also falls back to
  // 0.
  buttons[0]->setChecked(true);
  return grid;
}

}  // namespace

// Builds the page from top to bottom: the file row, the selection labels, one grid cell shared by
// the panels and the loading view, and the status bar. Each widget is stored in a member that the
// map panel handlers use later.
QWidget* TfrmHoVEd::CreateMapPage() {
  auto* page = named(new QWidget, QStringLiteral("tsGUI"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 0);
  layout->setSpacing(2);

  auto* fileRow = new QHBoxLayout;
  edtMapFile = named(new QLineEdit(page), QStringLiteral("edtMapFile"));
  btnBrowse = named(new QPushButton(page), QStringLiteral("btnBrowse"));
  // The Load button stays hidden. Return in the path box and the browse dialog still reach it,
  // because both call click() on it.
  btnLoadMap = named(new QPushButton(QStringLiteral("Load"), page), QStringLiteral("btnLoadMap"));
  btnLoadMap->setVisible(false);
  fileRow->addWidget(edtMapFile, 1);
  fileRow->addWidget(btnBrowse);
  fileRow->addWidget(btnLoadMap);
  layout->addLayout(fileRow);

  auto* labelRow = new QHBoxLayout;
  lblSelected = newLabel(page, "lblSelected", QStringLiteral("Selected: None"));
  // The object name is used as spelled; the label shows how many objects stand on the cursor's
  // tile.
  lblNumObjectsOnSqaure = newLabel(page, "lblNumObjectsOnSqaure", QStringLiteral("0 items on tile"));
  labelRow->addWidget(lblSelected);
  labelRow->addSpacing(20);
  labelRow->addWidget(lblNumObjectsOnSqaure);
  labelRow->addStretch(1);
  layout->addLayout(labelRow);

  // The panels and the loading view share one place: a long operation
  // hides the panels and shows the loading view there.
  auto* area = new QGridLayout;
  area->setContentsMargins(0, 0, 0, 0);

  auto* panels = new QHBoxLayout;
  panels->setSpacing(2);
  // Kept so that SetLeftPanelFullWidth can later change this row's stretch factors and spacing.
  mapPanelsRow_ = panels;
  pnlLeftTab = named(new QWidget(page), QStringLiteral("pnlLeftTab"));
  // The fixed 200 matches sePanelWidth's starting value and the minimap's width. Leaving
  // full-width mode restores the width from that spin box.
  pnlLeftTab->setFixedWidth(200);
  auto* left = new QVBoxLayout(pnlLeftTab);
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(3);
  imMiniMap = named(new PictureControl(pnlLeftTab), QStringLiteral("imMiniMap"));
  // The minimap starts as a black square as wide as the panel.
  QPixmap black(200, 200);
  black.fill(Qt::black);
  imMiniMap->setPicture(black);
  // Without tracking, moves with no button pressed would not reach mouseMoved and so would not
  // reach imMiniMapMouseMove.
  imMiniMap->setMouseTracking(true);
  left->addWidget(imMiniMap, 0, Qt::AlignLeft | Qt::AlignTop);
  // The tab widget takes all the height left under the minimap.
  left->addWidget(CreateMapItems(), 1);
  panels->addWidget(pnlLeftTab);

  pnlScrollBoxHolder = named(new QWidget(page), QStringLiteral("pnlScrollBoxHolder"));
  auto* holder = new QVBoxLayout(pnlScrollBoxHolder);
  holder->setContentsMargins(0, 0, 0, 0);
  // The scene's parent is the window, not the view, so the scene lives as long as the window does.
  sbMapScene = named(new QGraphicsScene(this), QStringLiteral("sbMapScene"));
  // Nothing stands on the map yet; the mission's first redraw indexes the
  // scene (see SetMapSceneIndexed).
  SetMapSceneIndexed(sbMapScene, false);
  // The map's pictures take neither focus nor activation, but Qt walks
  // every one of them, sorted, whenever the scene's last active view is
  // hidden or shown again, as the loading view and switching to another
  // program do: a scene that stays active for good spares that walk.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(sbMapScene, &activate);
  sbMap = named(new QGraphicsView(sbMapScene, pnlScrollBoxHolder), QStringLiteral("sbMap"));
  // A map smaller than the viewport stays in the top-left corner instead of being centred, which
  // keeps scroll values and tiles aligned from the origin.
  sbMap->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Each redraw hides and shows the map, and a view anchored at its centre
  // centres itself again when shown, a pixel off the place it was scrolled
  // to: the map would slip under a pointer that holds a tool down.
  sbMap->setTransformationAnchor(QGraphicsView::NoAnchor);
  sbMap->setBackgroundBrush(Qt::black);
  // Tracking lets moves over the map arrive with no button held.
  sbMap->setMouseTracking(true);
  // Every map picture leaves the painter as it found it, so the view need
  // not save and restore it around each of the hundreds a repaint draws.
  sbMap->setOptimizationFlag(QGraphicsView::DontSavePainterState);
  holder->addWidget(sbMap);
  // Laid out over the view's picture area, so that it stands where the map
  // would be and follows every resize; the mouse passes through it.
  auto* overMap = new QVBoxLayout(sbMap->viewport());
  // The label is a child of the viewport and is managed by overMap, so it always covers the
  // visible picture area.
  lblMapMissing = newLabel(sbMap->viewport(), "lblMapMissing");
  lblMapMissing->setAlignment(Qt::AlignCenter);
  lblMapMissing->setWordWrap(true);
  lblMapMissing->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  lblMapMissing->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblMapMissing->setVisible(false);
  overMap->addWidget(lblMapMissing);
  // The view's holder starts hidden. LoadingViewShown's destructor shows it again after a load.
  pnlScrollBoxHolder->setVisible(false);
  panels->addWidget(pnlScrollBoxHolder, 1);
  // The trailing spacer takes the free width while the holder is hidden, so the fixed-width left
  // panel keeps to the left edge.
  panels->addStretch(0);
  area->addLayout(panels, 0, 0);

  auto* loading = new QVBoxLayout;
  loading->setContentsMargins(20, 20, 20, 20);
  lblLoading = newLabel(page, "lblLoading");
  QFont big(QStringLiteral("Arial"));
  // A pixel size, not a point size, keeps the heading the same height whatever the screen's
  // resolution.
  big.setPixelSize(32);
  big.setBold(true);
  lblLoading->setFont(big);
  lblStatus = newLabel(page, "lblStatus");
  lblStatus->setAlignment(Qt::AlignCenter);
  lblJokeHeader = newLabel(page, "lblJokeHeader");
  QFont heading(QStringLiteral("Arial"));
  heading.setPixelSize(24);
  heading.setBold(true);
  lblJokeHeader->setFont(heading);
  lblJokeText = newLabel(page, "lblJokeText");
  lblJokeText->setWordWrap(true);
  lblJokeText2 = newLabel(page, "lblJokeText2");
  lblJokeText2->setWordWrap(true);
  imJoke = named(new PictureControl(page), QStringLiteral("imJoke"));
  lblJokeNotes = newLabel(page, "lblJokeNotes");
  lblJokeNotes->setWordWrap(true);
  btnCloseHint = named(new QPushButton(page), QStringLiteral("btnCloseHint"));
  auto* texts = new QVBoxLayout;
  texts->addWidget(lblJokeHeader);
  texts->addWidget(lblJokeText);
  texts->addWidget(lblJokeText2);
  texts->addStretch(1);
  auto* hint = new QHBoxLayout;
  hint->addLayout(texts, 1);
  // The hint picture sits at the top, beside the texts, which take all the spare width.
  hint->addWidget(imJoke, 0, Qt::AlignTop);
  loading->addWidget(lblLoading, 0, Qt::AlignHCenter);
  loading->addWidget(lblStatus);
  loading->addSpacing(10);
  loading->addLayout(hint);
  loading->addWidget(lblJokeNotes);
  loading->addWidget(btnCloseHint, 0, Qt::AlignLeft);
  loading->addStretch(1);
  for (QWidget* w : {static_cast<QWidget*>(lblLoading), static_cast<QWidget*>(lblStatus),
                     static_cast<QWidget*>(lblJokeHeader), static_cast<QWidget*>(lblJokeText),
                     static_cast<QWidget*>(imJoke), static_cast<QWidget*>(lblJokeText2),
                     static_cast<QWidget*>(lblJokeNotes), static_cast<QWidget*>(btnCloseHint)}) {
    // Every loading-view widget starts hidden. LoadingViewShown shows the loading and status
    // labels, and SetDisplayJoke handles the hint.
    w->setVisible(false);
  }
  // This is the same cell (0, 0) as the panels, so both layouts overlap and only the visible
  // widgets decide which one is seen.
  area->addLayout(loading, 0, 0);
  layout->addLayout(area, 1);

  // The status bar has five panels with these widths. btnLoadMapClick writes the map's width into
  // panel 0 and its height into panel 1.
  stbGUI = named(new PanelStatusBar({100, 100, 120, 100, 50}, page), QStringLiteral("stbGUI"));
  layout->addWidget(stbGUI);
  lblPassedOver = named(new QLabel(stbGUI), QStringLiteral("lblPassedOver"));
  lblPassedOver->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  stbGUI->addPermanentWidget(lblPassedOver);
  // Added as a permanent widget but hidden until something shows it.
  lblPassedOver->hide();
  return page;
}

// Needs pnlLeftTab, which CreateMapPage creates before calling this, and pmTreeView, whose actions
// are copied onto the tree.
QWidget* TfrmHoVEd::CreateMapItems() {
  pcMapItems = named(new QTabWidget(pnlLeftTab), QStringLiteral("pcMapItems"));
  PaintFrameInPieces(pcMapItems);
  compactTabs(pcMapItems);

  tsTreeView = named(new QWidget, QStringLiteral("tsTreeView"));
  auto* treeLayout = new QVBoxLayout(tsTreeView);
  treeLayout->setContentsMargins(0, 0, 0, 0);
  treeLayout->setSpacing(1);
  auto* expandRow = new QHBoxLayout;
  expandRow->addStretch(1);
  btnExpandTreeview = named(new QPushButton(QStringLiteral("\u00BB"), tsTreeView), QStringLiteral("btnExpandTreeview"));
  btnUnexpandTreeview = named(new QPushButton(QStringLiteral("\u00AB"), tsTreeView), QStringLiteral("btnUnexpandTreeview"));
  for (QPushButton* b : {btnExpandTreeview, btnUnexpandTreeview}) {
    // Both buttons share one size, and only one of them is visible at a time.
    // SetLeftPanelFullWidth swaps them, and LeftPanelFullWidth reads the second one's state.
    b->setFixedSize(24, 20);
    expandRow->addWidget(b);
  }
  btnUnexpandTreeview->setVisible(false);
  treeLayout->addLayout(expandRow);

  TreeView = named(new QTreeWidget(tsTreeView), QStringLiteral("TreeView"));
  TreeView->setHeaderHidden(true);
  TreeView->setColumnCount(1);
  TreeView->setIconSize(QSize(32, 32));
  // Uniform rows let the view take one row's height for all rows instead of measuring each item.
  TreeView->setUniformRowHeights(true);
  TreeView->setRootIsDecorated(true);
  TreeView->setItemsExpandable(true);
  TreeView->setSelectionMode(QAbstractItemView::SingleSelection);
  TreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
  TreeView->setAllColumnsShowFocus(true);
  TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView->header()->setStretchLastSection(false);
  // Without stretching the last section, the single column is as wide as its widest caption, so
  // long captions scroll sideways instead of being cut.
  TreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The header is hidden, so the column's width is the captions' alone;
  // without a size of its own Qt would measure the header's caption in a
  // bold face prepared for nothing else.
  TreeView->headerItem()->setSizeHint(0, QSize(0, 0));
  TreeView->addActions(pmTreeView->actions());  // their shortcuts act on the tree
  // For a scroll area, the requested position is in viewport coordinates, which is why the popup
  // maps it through the tree's viewport.
  TreeView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TreeView, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pmTreeView->popup(TreeView->viewport()->mapToGlobal(at)); });
  treeLayout->addWidget(TreeView, 1);

  tsOptions = CreateOptionsTab();
  tsPlacement = CreatePlacementTab();
  // The tabs are added with empty captions. pcMapItemsChange tells the placement tab apart by
  // comparing the current widget with tsPlacement.
  pcMapItems->addTab(tsTreeView, QString());
  pcMapItems->addTab(tsOptions, QString());
  pcMapItems->addTab(tsPlacement, QString());
  return pcMapItems;
}

// Uses the same scroll-area arrangement as paletteContent, but the content is handed to the scroll
// area only at the end, once it has been filled.
QWidget* TfrmHoVEd::CreateOptionsTab() {
  auto* tab = named(new QWidget, QStringLiteral("tsOptions"));
  auto* outer = new QVBoxLayout(tab);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(tab);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(2, 2, 2, 2);

  gbOptions = named(new QGroupBox(content), QStringLiteral("gbOptions"));
  auto* options = new QGridLayout(gbOptions);
  lblLeftPnlWidth = newLabel(gbOptions, "lblLeftPnlWidth");
  // The width option runs from 100 to 800 pixels. SetLeftPanelFullWidth(false) applies its value
  // as the panel's fixed width.
  sePanelWidth = newSpin(gbOptions, "sePanelWidth", 100, 800, 200);
  lblScrollSpeed = newLabel(gbOptions, "lblScrollSpeed");
  // tmrScrollTimer moves the view by this many pixels on each tick of edge scrolling.
  seScrollSpeed = newSpin(gbOptions, "seScrollSpeed", 1, 100, 12);
  cbAutoScroll = newCheck(gbOptions, QStringLiteral("cbAutoScroll"), false);
  cbAutoCenter = newCheck(gbOptions, QStringLiteral("cbAutoCenter"), false);
  cbPanning = newCheck(gbOptions, QStringLiteral("cbPanning"), true);
  options->addWidget(lblLeftPnlWidth, 0, 0);
  options->addWidget(sePanelWidth, 0, 1);
  options->addWidget(lblScrollSpeed, 1, 0);
  options->addWidget(seScrollSpeed, 1, 1);
  options->addWidget(cbAutoScroll, 2, 0, 1, 2);
  options->addWidget(cbAutoCenter, 3, 0, 1, 2);
  options->addWidget(cbPanning, 4, 0, 1, 2);
  layout->addWidget(gbOptions);

  gbDisplay = named(new QGroupBox(content), QStringLiteral("gbDisplay"));
  auto* display = new QGridLayout(gbDisplay);
  display->setVerticalSpacing(1);
  // Pointers to the eight members let one loop create and store every team box.
  QCheckBox** teams[8] = {&cbTeam1, &cbTeam2, &cbTeam3, &cbTeam4, &cbTeam5, &cbTeam6, &cbTeam7, &cbTeam8};
  for (int t = 0; t < 8; ++t) {
    *teams[t] = newCheck(gbDisplay, QStringLiteral("cbTeam") + QString::number(t + 1), true);
    // Column is t / 4 and row is t % 4, so teams 1 to 4 fill column 0 and teams 5 to 8 fill column
    // 1. Team 6 (t = 5) sits in row 1, column 1.
    display->addWidget(*teams[t], t % 4, t / 4);
  }
  // Rows 0 to 3 hold the team block, so the remaining boxes start under it.
  int row = 4;
  cbBuildings = newCheck(gbDisplay, QStringLiteral("cbBuildings"), true);
  cbRoads = newCheck(gbDisplay, QStringLiteral("cbRoads"), true);
  cbFields = newCheck(gbDisplay, QStringLiteral("cbFields"), true);
  cbMapObjects = newCheck(gbDisplay, QStringLiteral("cbMapObjects"), true);
  cbUnits = newCheck(gbDisplay, QStringLiteral("cbUnits"), true);
  cbOther = newCheck(gbDisplay, QStringLiteral("cbOther"), true);
  cbAI = newCheck(gbDisplay, QStringLiteral("cbAI"), true);
  cbPlayerNumbers = newCheck(gbDisplay, QStringLiteral("cbPlayerNumbers"), true);
  for (QCheckBox* kind : {cbBuildings, cbRoads, cbFields, cbMapObjects, cbUnits, cbOther, cbAI, cbPlayerNumbers}) {
    // The eight kind boxes take rows 4 to 11, each across both columns.
    display->addWidget(kind, row++, 0, 1, 2);
  }
  lblMPSection = newLabel(gbDisplay, "lblMPSection");
  cbMPNone = newCheck(gbDisplay, QStringLiteral("cbMPNone"), true);
  cbMPTroops = newCheck(gbDisplay, QStringLiteral("cbMPTroops"), true);
  cbMPTaB = newCheck(gbDisplay, QStringLiteral("cbMPTaB"), true);
  for (QWidget* w : {static_cast<QWidget*>(lblMPSection), static_cast<QWidget*>(cbMPNone),
                     static_cast<QWidget*>(cbMPTroops), static_cast<QWidget*>(cbMPTaB)}) {
    // These continue the count: the caption takes row 12 and the three boxes take rows 13 to 15.
    display->addWidget(w, row++, 0, 1, 2);
  }
  layout->addWidget(gbDisplay);
  layout->addStretch(1);

  scroll->setWidget(content);
  outer->addWidget(scroll);
  return tab;
}

// Builds the team and section choosers and then five palette pages. It finally places the
// selection frame around the road picture, which is the palette's starting choice.
QWidget* TfrmHoVEd::CreatePlacementTab() {
  auto* tab = named(new QWidget, QStringLiteral("tsPlacement"));
  auto* layout = new QVBoxLayout(tab);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  // The panel may be as narrow as 100 pixels: the team list keeps the
  // whole width there, with the delete tool below it, and the section list
  // stands under its caption; what is still too wide for a list is cut
  // with "…" and shown whole in its tooltip.
  auto* teamRow = named(new StackingRow(tab), QStringLiteral("pnlTeamRow"));
  cbTeam = named(new ElidingComboBox(teamRow), QStringLiteral("cbTeam"));
  // Index 0 is "Team 1" and index 7 is "Team 8".
  for (int t = 1; t <= 8; ++t) cbTeam->addItem(QStringLiteral("Team ") + QString::number(t));
  imgGPDelete = newPalettePicture(teamRow, QStringLiteral("imgGPDelete"), 65);
  teamRow->addWidget(cbTeam, 1);
  teamRow->addWidget(imgGPDelete, 0, Qt::AlignLeft);
  layout->addWidget(teamRow);

  lblMultiplayerSection = newLabel(tab, "lblMultiplayerSection");
  lblMultiplayerSection->setWordWrap(true);
  cbMultiplayerSection = named(new ElidingComboBox(tab), QStringLiteral("cbMultiplayerSection"));
  // Three entries with empty text, with the first one selected.
  cbMultiplayerSection->addItems({QString(), QString(), QString()});
  cbMultiplayerSection->setCurrentIndex(0);
  layout->addWidget(lblMultiplayerSection);
  layout->addWidget(cbMultiplayerSection);

  // The object name is used as spelled.
  pcPlacment = named(new QTabWidget(tab), QStringLiteral("pcPlacment"));
  PaintFrameInPieces(pcPlacment);
  compactTabs(pcPlacment);
  layout->addWidget(pcPlacment, 1);

  // Village: road, the buildings, wine field and field.
  tsPLVillage = named(new QWidget, QStringLiteral("tsPLVillage"));
  {
    QWidget* content = paletteContent(tsPLVillage);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(2, 2, 2, 2);
    imgVPRoad = newPalettePicture(content, QStringLiteral("imgVPRoad"), 28);
    QVector<PictureControl*> pictures = {imgVPRoad};
    // One picture per building type. Its object name comes from BuildingPictureNames and its
    // number from buildingMapObject. The road comes first, so building b sits at grid index b + 1.
    for (int b = 0; b < THoVBuildingTypesCount; ++b) {
      imgVPBuildings[b] = newPalettePicture(content, QString::fromLatin1(BuildingPictureNames[b]),
                                            windowpictures::buildingMapObject(b));
      pictures.append(imgVPBuildings[b]);
    }
    imgVPWineField = newPalettePicture(content, QStringLiteral("imgVPWineField"), 40);
    imgVPPloughfield = newPalettePicture(content, QStringLiteral("imgVPPloughfield"), 39);
    // The wine field and field follow the buildings, so with N building types they take indexes N
    // + 1 and N + 2.
    pictures << imgVPWineField << imgVPPloughfield;
    v->addLayout(paletteGrid(pictures));
    v->addStretch(1);
  }

  tsPLUnits = named(new QWidget, QStringLiteral("tsPLUnits"));
  {
    QWidget* content = paletteContent(tsPLUnits);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(2, 2, 2, 2);
    QVector<PictureControl*> pictures;
    for (int u = 0; u < THoVUnitsTypesCount; ++u) {
      // Unit u gets number 106 + u; the third unit (u = 2) gets 108.
      imgUPUnits[u] = newPalettePicture(content, QString::fromLatin1(UnitPictureNames[u]), 106 + u);
      pictures.append(imgUPUnits[u]);
    }
    v->addLayout(paletteGrid(pictures));
    v->addStretch(1);
  }

  tsPLAI = named(new QWidget, QStringLiteral("tsPLAI"));
  {
    QWidget* content = paletteContent(tsPLAI);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(2, 2, 2, 2);
    lblAIStartPosition = newLabel(content, "lblAIStartPosition");
    imgAPAIStartPosition = newPalettePicture(content, QStringLiteral("imgAPAIStartPosition"), 143);
    lblAIDefence = newLabel(content, "lblAIDefence");
    imgAPAIDefenceMelee = newPalettePicture(content, QStringLiteral("imgAPAIDefenceMelee"), 146);
    imgAPAIDefenceAntiHorse = newPalettePicture(content, QStringLiteral("imgAPAIDefenceAntiHorse"), 157);
    imgAPAIDefenceRanged = newPalettePicture(content, QStringLiteral("imgAPAIDefenceRanged"), 173);
    imgAPAIDefenceMounted = newPalettePicture(content, QStringLiteral("imgAPAIDefenceMounted"), 165);
    lblDirection = newLabel(content, "lblDirection");
    lblRadius = newLabel(content, "lblRadius");
    // The defence radius runs from 0 to 255 and starts at 10. seRadiusChange copies every change
    // to the mission.
    seRadius = newSpin(content, "seRadius", 0, 255, 10);
    lblAPStatus = newLabel(content, "lblAPStatus");
    cbAIDefenceStatus = named(new ElidingComboBox(content), QStringLiteral("cbAIDefenceStatus"));
    // Two entries with empty text. cbAIDefenceStatusChange stores the index, raising -1 to 0.
    cbAIDefenceStatus->addItems({QString(), QString()});
    v->addWidget(lblAIStartPosition);
    v->addLayout(paletteGrid({imgAPAIStartPosition}));
    v->addWidget(lblAIDefence);
    // Four pictures fit in one row of the five-column grid.
    v->addLayout(paletteGrid({imgAPAIDefenceMelee, imgAPAIDefenceAntiHorse, imgAPAIDefenceRanged, imgAPAIDefenceMounted}));
    v->addWidget(lblDirection);
    v->addLayout(compass(content, rbDir, "rbDir"));
    auto* form = new QGridLayout;
    form->addWidget(lblRadius, 0, 0);
    form->addWidget(seRadius, 0, 1);
    // The status list under its caption, at the whole width: beside it, it
    // would get only what the radius caption leaves.
    form->addWidget(lblAPStatus, 1, 0, 1, 2);
    form->addWidget(cbAIDefenceStatus, 2, 0, 1, 2);
    v->addLayout(form);
    v->addStretch(1);
  }

  tsPLOther = named(new QWidget, QStringLiteral("tsPLOther"));
  {
    QWidget* content = paletteContent(tsPLOther);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(2, 2, 2, 2);
    lblAnimals = newLabel(content, "lblAnimals");
    QVector<PictureControl*> animals;
    for (int a = 0; a < THoVAnimalTypesCount; ++a) {
      // Animal a gets number 89 + a.
      imgAPAnimals[a] = newPalettePicture(content, QString::fromLatin1(AnimalPictureNames[a]), 89 + a);
      animals.append(imgAPAnimals[a]);
    }
    lblClearUps = newLabel(content, "lblClearUps");
    imgAPClearUp5 = newPalettePicture(content, QStringLiteral("imgAPClearUp5"), 135);
    imgAPClearUp10 = newPalettePicture(content, QStringLiteral("imgAPClearUp10"), 136);
    imgAPClearUp15 = newPalettePicture(content, QStringLiteral("imgAPClearUp15"), 137);
    imgAPClearUpOther = newPalettePicture(content, QStringLiteral("imgAPClearUpOther"), 134);
    // The spin box starts at its maximum of 16 and stays disabled. imgVPRoadClick enables it only
    // when imgAPClearUpOther is the chosen tool.
    seAPClearUp = newSpin(content, "seAPClearUp", 1, 16, 16);
    seAPClearUp->setEnabled(false);
    lblCenterScreen = newLabel(content, "lblCenterScreen");
    imgAPCenterScreen = newPalettePicture(content, QStringLiteral("imgAPCenterScreen"), 139);
    v->addWidget(lblAnimals);
    v->addLayout(paletteGrid(animals));
    v->addWidget(lblClearUps);
    auto* reveal = paletteGrid({imgAPClearUp5, imgAPClearUp10, imgAPClearUp15, imgAPClearUpOther});
    // The four pictures take row 0, columns 0 to 3. The spin box goes under the first two,
    // spanning columns 0 and 1.
    reveal->addWidget(seAPClearUp, 1, 0, 1, 2);
    v->addLayout(reveal);
    v->addWidget(lblCenterScreen);
    v->addLayout(paletteGrid({imgAPCenterScreen}));
    v->addStretch(1);
  }

  tsPLTroops = named(new QWidget, QStringLiteral("tsPLTroops"));
  {
    QWidget* content = paletteContent(tsPLTroops);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(2, 2, 2, 2);
    lblTroopType = newLabel(content, "lblTroopType");
    QVector<PictureControl*> troops;
    for (int t = 0; t < THoVTroupTypesCount; ++t) {
      // Troop t gets 181 + 8 × t + 4, so t = 0 gives 185 and t = 1 gives 193, a step of 8 per
      // type.
      imgTPTroops[t] = newPalettePicture(content, QString::fromLatin1(TroopPictureNames[t]), 181 + 8 * t + 4);
      troops.append(imgTPTroops[t]);
    }
    lblDirectionTroops = newLabel(content, "lblDirectionTroops");
    lblNumMen = newLabel(content, "lblNumMen");
    // The number of men runs from 1 to 255 and starts at 12; the number of rows has the same range
    // and starts at 4.
    seNumMen = newSpin(content, "seNumMen", 1, 255, 12);
    lblNumRows = newLabel(content, "lblNumRows");
    seNumRows = newSpin(content, "seNumRows", 1, 255, 4);
    cbFullHealth = newCheck(content, QStringLiteral("cbFullHealth"), false);
    v->addWidget(lblTroopType);
    v->addLayout(paletteGrid(troops));
    v->addWidget(lblDirectionTroops);
    v->addLayout(compass(content, rbDirT, "rbDirT"));
    auto* form = new QGridLayout;
    form->addWidget(lblNumMen, 0, 0);
    form->addWidget(seNumMen, 0, 1);
    form->addWidget(lblNumRows, 1, 0);
    form->addWidget(seNumRows, 1, 1);
    v->addLayout(form);
    v->addWidget(cbFullHealth);
    v->addStretch(1);
  }

  // This is the order of the placement pages; their captions are left empty here.
  pcPlacment->addTab(tsPLVillage, QString());
  pcPlacment->addTab(tsPLUnits, QString());
  pcPlacment->addTab(tsPLAI, QString());
  pcPlacment->addTab(tsPLOther, QString());
  pcPlacment->addTab(tsPLTroops, QString());

  // The selection frame starts round the road picture.
  imgPalleteSelection = named(new PictureControl(imgVPRoad->parentWidget()), QStringLiteral("imgPalleteSelection"));
  imgPalleteSelection->setPicture(windowpictures::paletteFrame());
  // Clicks pass through the frame to the picture under it.
  imgPalleteSelection->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Activating the layout now gives the pictures their positions. Before the first show, imgVPRoad
  // would still report x and y as 0.
  imgVPRoad->parentWidget()->layout()->activate();
  // The frame is centred on the picture minus 16 on each axis. A road picture at (2, 2) puts the
  // frame at 2 + 17 − 16 = 3 on both axes.
  imgPalleteSelection->move(imgVPRoad->x() + imgVPRoad->width() / 2 - 16, imgVPRoad->y() + imgVPRoad->height() / 2 - 16);
  // Raised so that it is drawn over the palette pictures.
  imgPalleteSelection->raise();
  return tab;
}
