/*
 * Builds the main window and keeps its captions in the active language. The constructor binds the
 * shared picture lists, then builds the menus, the top row of document buttons and the two-page
 * tab control, then the two timers. Only after that does it set every caption and connect the
 * handlers. UpdateCaptions is where the translated captions come from: it reads the resource
 * strings, captions tab pages through the tab widget that holds them, and resizes the command
 * buttons to their new captions. Activate_Form applies a language catalogue and then calls it. The
 * destructor tears down in a fixed order: event hooks first, then the mission state this window
 * owns, then the host.
 */
#include "app/umain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/umain_host.h"
#include "app/umain_synedit.h"
#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "mission/udialogtext.h"
#include "mission/umap.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "picturelists.h"
#include "platform/catalogue.h"
#include "platform/framepieces.h"
#include "platform/codepage.h"
#include "platform/eventhook.h"
#include "windowpictures.h"

TfrmHoVEd* frmHoVEd = nullptr;

// The names follow the order of the type enumerations, one per member; a list shorter than its
// count still compiles and leaves the last entries null.
const std::array<const char*, THoVBuildingTypesCount> TfrmHoVEd::BuildingPictureNames = {
    "imgVPSchool",       "imgVPInn",           "imgVPStonemason",     "imgVPWoodcutter",   "imgVPSawmill",
    "imgVPFarm",         "imgVPMill",          "imgVPBakery",         "imgVPSwineFarm",    "imgVPButchery",
    "imgVPWine",         "imgVPGold",          "imgVPCoal",           "imgVPMetelurgist",  "imgVPWeaponsWorkshop",
    "imgVPTanery",       "imgVPArmorWorkshop", "imgVPStables",        "imgVPIronMine",     "imgVPIronSmithy",
    "imgVPWeaponsSmithy", "imgVPArmorSmithy",  "imgVPBaracks",        "imgVPStorehouse",   "imgVPWatchtower",
    "imgVPFisher",       "imgVPTownHall",      "imgVPVehicles",
};
const std::array<const char*, THoVUnitsTypesCount> TfrmHoVEd::UnitPictureNames = {
    "imgUPSerf",   "imgUPLaborer",       "imgUPStonemason", "imgUPFisherman",    "imgUPWoodcutter",
    "imgUPCarpenter", "imgUPFarmer",     "imgUPBaker",      "imgUPAnimalBreeder", "imgUPButcher",
    "imgUPMiner",  "imgUPMetelurgist",   "imgUPBlacksmith", "imgUPRecruit",
};
const std::array<const char*, THoVAnimalTypesCount> TfrmHoVEd::AnimalPictureNames = {
    "imgAPWolf", "imgAPCrab", "imgAPFish", "imgAPSeaSnake", "imgAPSeaStar", "imgAPLiliflower", "imgAPLilipad", "imgAPDuck",
};
const std::array<const char*, THoVTroupTypesCount> TfrmHoVEd::TroopPictureNames = {
    "imgTPMalitia",   "imgTPAxefighter", "imgTPSwordfighter", "imgTPBowman",   "imgTPCrossbowman", "imgTPLanceCarrier",
    "imgTPPikeman",   "imgTPScout",      "imgTPKnight",       "imgTPBarbarian", "imgTPRebel",      "imgTPRogue",
    "imgTPWarrior",   "imgTPVagabond",   "imgTPCatapult",     "imgTPBallista",
};

namespace {

// Every action gets its member name as objectName; an empty shortcut is not set, so the action
// keeps none.
QAction* newAction(QObject* parent, const char* name, const QString& text = QString(),
                   const QKeySequence& shortcut = QKeySequence()) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

// Enter with the given modifiers, from the main keyboard and the keypad.
QList<QKeySequence> EnterKeys(Qt::KeyboardModifiers Modifiers) {
  // Qt::Key_Return is the main keyboard's key and Qt::Key_Enter the keypad's, so both keys trigger
  // the action.
  return {QKeySequence(Modifiers | Qt::Key_Return), QKeySequence(Modifiers | Qt::Key_Enter)};
}

QMenu* newMenu(QWidget* parent, const char* name) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromLatin1(name));
  // The menu's own action is named after the menu plus "Item", e.g. "mmiFile" gives "mmiFileItem".
  menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
  return menu;
}

// The caption of a page is the text of its tab in the page control holding it.
void setPageCaption(QWidget* page, const QString& text) {
  // A page added to a QTabWidget has an inner stack widget as its parent, not the tab widget, so
  // the walk goes up through the ancestors. It stops at the first QTabWidget it meets, and a page
  // that widget does not hold gets no caption.
  for (QWidget* w = page->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      const int index = tabs->indexOf(page);
      if (index >= 0) tabs->setTabText(index, text);
      return;
    }
  }
}

}  // namespace

// The references are bound before the body runs, so CreateMenus can already take icons from ilPM.
TfrmHoVEd::TfrmHoVEd(QWidget* parent)
    : QMainWindow(parent),
      ilTiles0(PictureLists::instance().ilTiles[0]),
      ilTiles1(PictureLists::instance().ilTiles[1]),
      ilTiles2(PictureLists::instance().ilTiles[2]),
      ilTiles3(PictureLists::instance().ilTiles[3]),
      ilMiniMapTiles(PictureLists::instance().ilMiniMapTiles),
      ilMapObjects(PictureLists::instance().ilMapObjects),
      ilTrees(PictureLists::instance().ilTrees),
      imTreeView(PictureLists::instance().imTreeView),
      ilPM(PictureLists::instance().ilPM) {
  setObjectName(QStringLiteral("frmHoVEd"));
  setWindowTitle(maintitle);
  // The size given here is the one the window takes when it leaves the maximized state.
  resize(978, 734);
  setWindowState(Qt::WindowMaximized);

  CreateMenus();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(3);
  // The top row goes into the column first, so it stands above the page control; CreateTopRow
  // reaches this column through central->layout().
  CreateTopRow(central);

  pcMain = new QTabWidget(central);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  PaintFrameInPieces(pcMain);
  // The Map page is the first tab and the Script page the second; the Map page starts current.
  tsGUI = CreateMapPage();
  tsScript = CreateScriptPage();
  pcMain->addTab(tsGUI, QString());
  pcMain->addTab(tsScript, QString());
  pcMain->setCurrentWidget(tsGUI);
  // The stretch factor gives the page control all the height the top row leaves.
  layout->addWidget(pcMain, 1);
  setCentralWidget(central);

  // The first-run timer is created stopped; nothing here starts it.
  tmrFirstRun = new QTimer(this);
  tmrFirstRun->setObjectName(QStringLiteral("tmrFirstRun"));
  tmrFirstRun->setInterval(100);
  tmrFirstRun->setSingleShot(true);
  tmrScroll = new QTimer(this);
  tmrScroll->setObjectName(QStringLiteral("tmrScroll"));
  tmrScroll->setInterval(20);
  // The scroll timer runs every 20 ms from construction on, whether or not the map is shown.
  tmrScroll->start();

  // UpdateCaptions dereferences nearly every control, so it can only run once every Create step
  // has made them. The handlers are connected after it, so the index change made by
  // FillAIDefenceStatus here reaches no handler.
  UpdateCaptions();
  ConnectStartupHandlers();
  ConnectDocumentHandlers();
  ConnectMapPanelHandlers();
  ConnectTreeHandlers();
  ConnectBridgeHandlers();
  ConnectEditHandlers();
}

TfrmHoVEd::~TfrmHoVEd() {
  // The event hooks reach into this window: they go first, so that no event
  // sent while the child widgets are torn down meets a window that is no
  // longer one.
  const QObjectList kids = children();
  for (QObject* child : kids) {
    if (dynamic_cast<EventHook*>(child) != nullptr) delete child;
  }
  // The mission tree, mission state and map are torn down only when start-up made them; otherwise
  // they are left alone.
  if (ownsMissionState_) {
    // The nodes free their objects while the mission state and the map
    // still stand; the map's pictures go before the scene that holds them.
    // Busy keeps each freed object from redrawing the mission out of a tree
    // that clear() is halfway through deleting.
    if (MissionData) MissionData->Busy = true;
    // The map pictures all go at once rather than one per freed object.
    FreeMapPicturesBelow(TreeView);
    TreeView->clear();
    delete MissionData;
    // The pointers are cleared at once, so nothing that runs during the rest of the teardown meets
    // a freed object.
    MissionData = nullptr;
    delete MapData;
    MapData = nullptr;
  }
  if (host_) {
    TreePictureIcon = nullptr;
    host_.reset();
  }
  // The global is cleared only when it points at this window, so destroying another instance
  // leaves it alone.
  if (frmHoVEd == this) frmHoVEd = nullptr;
}

// Menu titles and most item texts are left empty here and set by UpdateCaptions. Here the items
// get their names, their shortcuts and their place in the menus.
void TfrmHoVEd::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mmMainMenu"));

  mmiFile = newMenu(this, "mmiFile");
  mmiNewFile = newAction(mmiFile, "mmiNewFile", {}, QKeySequence(Qt::CTRL | Qt::Key_N));
  mmiLoad = newAction(mmiFile, "mmiLoad", {}, QKeySequence(Qt::CTRL | Qt::Key_O));
  mmiLoadRecent = newMenu(mmiFile, "mmiLoadRecent");
  mmiRecentFileOne = newAction(mmiLoadRecent, "mmiRecentFileOne");
  mmiRecentFileTwo = newAction(mmiLoadRecent, "mmiRecentFileTwo");
  mmiRecentFileThree = newAction(mmiLoadRecent, "mmiRecentFileThree");
  mmiRecentFileFour = newAction(mmiLoadRecent, "mmiRecentFileFour");
  mmiLoadRecent->addActions({mmiRecentFileOne, mmiRecentFileTwo, mmiRecentFileThree, mmiRecentFileFour});
  mmiSave = newAction(mmiFile, "mmiSave", {}, QKeySequence(Qt::CTRL | Qt::Key_S));
  mmiSaveAs = newAction(mmiFile, "mmiSaveAs", {}, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  mmiLoadNonEncoded = newAction(mmiFile, "mmiLoadNonEncoded", {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  mmiSaveNonEncodedFile = newAction(mmiFile, "mmiSaveNonEncodedFile", {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  mmiExit = newAction(mmiFile, "mmiExit");
  mmiFile->addAction(mmiNewFile);
  mmiFile->addAction(mmiLoad);
  mmiFile->addMenu(mmiLoadRecent);
  mmiFile->addAction(mmiSave);
  mmiFile->addAction(mmiSaveAs);
  mmiFile->addSeparator();
  mmiFile->addAction(mmiLoadNonEncoded);
  mmiFile->addAction(mmiSaveNonEncodedFile);
  mmiFile->addSeparator();
  mmiFile->addAction(mmiExit);

  mmiEdit = newMenu(this, "mmiEdit");
  mmiEditLine = newAction(mmiEdit, "mmiEditLine", {}, QKeySequence(Qt::CTRL | Qt::Key_E));
  mmiUndo = newAction(mmiEdit, "mmiUndo");
  mmiRedo = newAction(mmiEdit, "mmiRedo");
  mmiCut = newAction(mmiEdit, "mmiCut", {}, QKeySequence(Qt::CTRL | Qt::Key_X));
  mmiCopy = newAction(mmiEdit, "mmiCopy", {}, QKeySequence(Qt::CTRL | Qt::Key_C));
  mmiPaste = newAction(mmiEdit, "mmiPaste", {}, QKeySequence(Qt::CTRL | Qt::Key_V));
  mmiSelectAll = newAction(mmiEdit, "mmiSelectAll", {}, QKeySequence(Qt::CTRL | Qt::Key_A));
  mmiFind = newAction(mmiEdit, "mmiFind", {}, QKeySequence(Qt::CTRL | Qt::Key_F));
  mmiFindNext = newAction(mmiEdit, "mmiFindNext", {}, QKeySequence(Qt::Key_F3));
  mmiFindLast = newAction(mmiEdit, "mmiFindLast", {}, QKeySequence(Qt::SHIFT | Qt::Key_F3));
  mmiReplace = newAction(mmiEdit, "mmiReplace", {}, QKeySequence(Qt::CTRL | Qt::Key_R));
  mmiEdit->addAction(mmiEditLine);
  mmiEdit->addSeparator();
  mmiEdit->addActions({mmiUndo, mmiRedo});
  mmiEdit->addSeparator();
  mmiEdit->addActions({mmiCut, mmiCopy, mmiPaste, mmiSelectAll});
  mmiEdit->addSeparator();
  mmiEdit->addActions({mmiFind, mmiFindNext, mmiFindLast, mmiReplace});

  mmiOptions = newMenu(this, "mmiOptions");
  mmiSetHoVDir = newAction(mmiOptions, "mmiSetHoVDir");
  mmiLanguage = newMenu(mmiOptions, "mmiLanguage");
  // The language names stay as written here whatever language is active.
  mmiEnglish = newAction(mmiLanguage, "mmiEnglish", QStringLiteral("English"));
  mmiGerman = newAction(mmiLanguage, "mmiGerman", QStringLiteral("Deutsch"));
  mmiDutch = newAction(mmiLanguage, "mmiDutch", QStringLiteral("Nederlands"));
  mmiPolish = newAction(mmiLanguage, "mmiPolish", QStringLiteral("Polski"));
  mmiBosnian = newAction(mmiLanguage, "mmiBosnian", QStringLiteral("Bosanski"));
  mmiRussian = newAction(mmiLanguage, "mmiRussian", QString::fromUtf8("Русский (Russian)"));
  // The language items are checkable but in no action group; only English starts checked.
  for (QAction* language : {mmiEnglish, mmiGerman, mmiDutch, mmiPolish, mmiBosnian, mmiRussian}) {
    language->setCheckable(true);
    mmiLanguage->addAction(language);
  }
  mmiEnglish->setChecked(true);
  mmiOptions->addAction(mmiSetHoVDir);
  mmiOptions->addMenu(mmiLanguage);

  mmiHelp = newMenu(this, "mmiHelp");
  mmiHelpBtn = newAction(mmiHelp, "mmiHelpBtn", {}, QKeySequence(Qt::Key_F1));
  mmiShowLastHint = newAction(mmiHelp, "mmiShowLastHint");
  mmiAbout = newAction(mmiHelp, "mmiAbout");
  mmiHelp->addActions({mmiHelpBtn, mmiShowLastHint, mmiAbout});

  bar->addMenu(mmiFile);
  bar->addMenu(mmiEdit);
  bar->addMenu(mmiOptions);
  bar->addMenu(mmiHelp);

  // Context menus.
  pmSynEdit = newMenu(this, "pmSynEdit");
  pmiEditLine = newAction(pmSynEdit, "pmiEditLine");
  pmSynEdit->addAction(pmiEditLine);
  pmSynEdit->setDefaultAction(pmiEditLine);

  pmTreeView = newMenu(this, "pmTreeView");
  // These English texts are only starting captions: UpdateCaptions sets the texts of MenuItem7 and
  // MenuItem8 only, and leaves the other six tree items alone.
  pmiProperties = newAction(pmTreeView, "pmiProperties", QStringLiteral("Expand/Collapse"));
  // Enter without modifiers for this item; MenuItem7 takes Ctrl+Enter, so the two do not clash.
  pmiProperties->setShortcuts(EnterKeys(Qt::NoModifier));
  pmiMoveUp = newAction(pmTreeView, "pmiMoveUp", QStringLiteral("Move Up"), QKeySequence(Qt::ALT | Qt::Key_Q));
  MenuItem3 = newAction(pmTreeView, "MenuItem3", QStringLiteral("Move Down"), QKeySequence(Qt::ALT | Qt::Key_A));
  MenuItem5 = newAction(pmTreeView, "MenuItem5", QStringLiteral("Add New"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
  MenuItem4 = newAction(pmTreeView, "MenuItem4", QStringLiteral("Delete All"), QKeySequence(Qt::Key_Delete));
  MenuItem6 = newAction(pmTreeView, "MenuItem6", QStringLiteral("Duplicate"), QKeySequence(Qt::CTRL | Qt::Key_D));
  MenuItem7 = newAction(pmTreeView, "MenuItem7");
  MenuItem7->setShortcuts(EnterKeys(Qt::ControlModifier));
  MenuItem8 = newAction(pmTreeView, "MenuItem8", {}, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
  const QList<QAction*> treeItems = {pmiProperties, pmiMoveUp, MenuItem3, MenuItem5, MenuItem4, MenuItem6, MenuItem7, MenuItem8};
  // The ilPM index for each tree item, in the same order as treeItems; e.g. MenuItem7 takes
  // picture 7 and MenuItem8 picture 11. The loop reads one index for each entry of treeItems, so
  // both lists must keep the same length and order.
  const int treePictures[8] = {0, 1, 2, 3, 4, 5, 7, 11};
  for (int i = 0; i < treeItems.size(); ++i) {
    treeItems[i]->setIcon(ilPM[treePictures[i]]);
    // With WidgetShortcut, a shortcut acts only while a widget the action belongs to has the
    // focus, not anywhere in the window.
    treeItems[i]->setShortcutContext(Qt::WidgetShortcut);
    pmTreeView->addAction(treeItems[i]);
  }

  pmMap = newMenu(this, "pmMap");
  mmiProperties = newAction(pmMap, "mmiProperties");
  mmiDelete = newAction(pmMap, "mmiDelete");
  mmiCycle = newAction(pmMap, "mmiCycle");
  mmiProperties->setIcon(ilPM[8]);
  mmiDelete->setIcon(ilPM[4]);
  mmiCycle->setIcon(ilPM[10]);
  pmMap->addActions({mmiProperties, mmiDelete, mmiCycle});
}

// Builds the document buttons New, Open, Save As and Save, in that order from the left, into a row
// that goes into central's column.
void TfrmHoVEd::CreateTopRow(QWidget* central) {
  auto* row = new QHBoxLayout;
  row->setSpacing(3);
  struct Entry {
    // The address of the member that receives the button, so a single loop both builds each button
    // and stores it.
    QPushButton** button;
    const char* name;
    windowpictures::DocumentButton picture;
  };
  const Entry entries[] = {
      {&btnNew, "btnNew", windowpictures::DocumentButton::New},
      {&btnOpen, "btnOpen", windowpictures::DocumentButton::Open},
      {&btnSaveAs, "btnSaveAs", windowpictures::DocumentButton::SaveAs},
      {&btnSave, "btnSave", windowpictures::DocumentButton::Save},
  };
  for (const Entry& e : entries) {
    auto* button = new QPushButton(central);
    button->setObjectName(QString::fromLatin1(e.name));
    button->setIcon(windowpictures::documentButton(e.picture));
    button->setFixedHeight(25);
    // Tab focus only: a click on one of these buttons leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    row->addWidget(button);
    *e.button = button;
  }
  // The stretch after the buttons keeps them together at the left end of the row.
  row->addStretch(1);
  // Central's layout must already be the QVBoxLayout set by the constructor; any other layout type
  // would break the static_cast.
  static_cast<QVBoxLayout*>(central->layout())->addLayout(row);
}

QCheckBox* TfrmHoVEd::TeamFilter(int number) const {
  // The array is built on every call from the current member pointers, so it reflects them as they
  // are at call time.
  const std::array<QCheckBox*, 8> teams = {cbTeam1, cbTeam2, cbTeam3, cbTeam4, cbTeam5, cbTeam6, cbTeam7, cbTeam8};
  // E.g. 3 gives cbTeam3; 0 or 9 gives nullptr.
  return number >= 1 && number <= 8 ? teams[number - 1] : nullptr;
}

QPushButton* TfrmHoVEd::AutoSizeButton(QPushButton* Button) {
  // The width is 5 px per caption character plus 55; e.g. an 8-character caption gives 95 px. Two
  // buttons get extra: btnAllFighting 40 px more and btnDisplayMessage 10 px more.
  int width = 5 * int(Button->text().size()) + 55;
  if (Button == btnAllFighting) width += 40;
  if (Button == btnDisplayMessage) width += 10;
  // The fixed width wins over the layout, so each caption change needs this call again.
  Button->setFixedWidth(width);
  return Button;
}

void ApplyLanguageCatalogue(const QString& LangCode) {
  Catalogue catalogue;
  // When the catalogue cannot be read, neither the strings nor the code page change.
  if (ReadLanguageCatalogue(LangCode, catalogue)) {
    ustrings::applyCatalogue(catalogue);
    // Scripts and names are 8-bit text in the catalogue's own code page.
    if (!catalogue.charset().isEmpty()) codepage::setCodePage(catalogue.charset());
  }
}

void TfrmHoVEd::Activate_Form(const QString& LangCode) {
  ApplyLanguageCatalogue(LangCode);
  UpdateCaptions();
  // The code is stored even when the catalogue was missing and no text changed.
  LanguageCode = LangCode;
}

void TfrmHoVEd::FillAIDefenceStatus() {
  // The vocabulary's names once it is loaded; before that (its names still
  // empty) the resource strings it is filled from.
  const bool loaded = DialogText != nullptr && !DialogText->AILineNames[halFront].isEmpty();
  // Item 0 is the front line and item 1 the back line; the list needs both items already.
  cbAIDefenceStatus->setItemText(0, loaded ? DialogText->AILineNames[halFront] : rsfrontline);
  cbAIDefenceStatus->setItemText(1, loaded ? DialogText->AILineNames[halBack] : rsbackline);
  // The selection goes back to the front line on every call, including each language change.
  cbAIDefenceStatus->setCurrentIndex(0);
}

void TfrmHoVEd::UpdateCaptions() {
  mmiFile->setTitle(rsmenufile);
  mmiNewFile->setText(rsmenufilenew);
  mmiLoad->setText(rsmenufileload);
  mmiLoadRecent->setTitle(rsmenufileloadrecent);
  mmiLoadNonEncoded->setText(rsmenufileloadnef);
  mmiSave->setText(rsmenufilesave);
  mmiSaveAs->setText(rsmenufilesaveas);
  mmiSaveNonEncodedFile->setText(rsmenufilesavenef);
  mmiExit->setText(rsmenufileexit);
  mmiEdit->setTitle(rsmenuedit);
  mmiEditLine->setText(rsmenueditcurrentline);
  mmiUndo->setText(rsmenueditundo);
  mmiRedo->setText(rsmenueditredo);
  mmiCut->setText(rsmenueditcut);
  mmiCopy->setText(rsmenueditcopy);
  mmiPaste->setText(rsmenueditpaste);
  mmiSelectAll->setText(rsmenueditselectall);
  mmiFind->setText(rsmenueditfind);
  mmiFindNext->setText(rsmenueditfindnext);
  mmiFindLast->setText(rsmenueditfindprevious);
  mmiReplace->setText(rsmenueditreplace);
  mmiOptions->setTitle(rsmenuoptions);
  mmiSetHoVDir->setText(rsmenuoptionssethovdirectory);
  mmiLanguage->setTitle(rsmenuoptionslanguage);
  mmiHelp->setTitle(rsmenuhelp);
  // The Help item has the same caption as the Help menu.
  mmiHelpBtn->setText(rsmenuhelp);
  mmiAbout->setText(rsmenuabout);
  pmiEditLine->setText(rsmenueditcurrentline);
  btnNew->setText(rsmenufilenew);
  btnOpen->setText(rsmenufileload);
  btnSave->setText(rsmenufilesave);
  btnSaveAs->setText(rsmenufilesaveas);
  // Tab pages have no caption of their own; setPageCaption sets the text of their tab.
  setPageCaption(tsMission, rstabmission);
  btnClearUp->setText(rstabsreveal);
  btnCentreScreen->setText(rstabscenterscreen);
  btnAddGoal->setText(rstabsaddgoal);
  btnAddLostGoal->setText(rstabsaddlostgoal);
  btnDisplayMessage->setText(rstabsdisplaymessage);
  btnAllFighting->setText(rstabsallfighting);
  setPageCaption(tsTeams, rstabteams);
  btnAllied->setText(rstabssetalliance);
  btnCurTeam->setText(rstabssetcurrentteam);
  btnMaxTeams->setText(rstabsmaxteams);
  btnEnableTeam->setText(rstabsenableteam);
  btnTeamColor->setText(rstabsteamcolor);
  btnAITeam->setText(rstabsaiteam);
  btnHumanTeam->setText(rstabshumanteam);
  btnTeamMiniColor->setText(rstabsminimapteamcolor);
  setPageCaption(tsVillage, rstabvillage);
  btnAddBuilding->setText(rstabsbuilding);
  btnRoad->setText(rstabsroad);
  btnField->setText(rstabsploughfield);
  btnWineField->setText(rstabswinefield);
  btnBuildingDamage->setText(rstabssetbuildingdamage);
  btnAllowBuilding->setText(rstabspreallowbuilding);
  btnBlockBuilding->setText(rstabsblockbuilding);
  btnAllowAllBuildings->setText(rstabsallowallbuildings);
  setPageCaption(tsTroops, rstabtroops);
  btnAddGruop->setText(rstabsaddgroup);
  btnMoveGroup->setText(rstabsmovegroup);
  btnTroopCondition->setText(rstabscondition);
  btnGroupAttack->setText(rstabsattack);
  setPageCaption(tsUnits, rstabunits);
  btnAddUnitByStorehouse->setText(rstabsaddunitatstorehouse);
  btnAddUnit->setText(rstabsaddunit);
  btnAddAnimal->setText(rstabsaddanimal);
  setPageCaption(tsWares, rstabwares);
  btnAddWares->setText(rstabswares);
  btnAddWeapons->setText(rstabsweapons);
  btnAddWaresToSecond->setText(rstabswaressecond);
  btnAddWaresToAll->setText(rstabswaresall);
  setPageCaption(tsAI, rstabai);
  btnAINoBuild->setText(rstabsdontbuild);
  btnAIStartPosition->setText(rstabsstartposition);
  btnAIRecrutCounter->setText(rstabsrecruttimer);
  btnAIMaxRecruts->setText(rstabsmaxrecruts);
  btnAIMaxSerfs->setText(rstabsmaxserfs);
  btnAIMaxLabours->setText(rstabsmaxlabours);
  btnAITownDefence->setText(rstabstowndefence);
  btnAIMaxTroups->setText(rstabsmaxtroups);
  setPageCaption(tsAIMilitary, rstabaimilirary);
  btnAIMTroupParams->setText(rstabstroupformation);
  btnAIMDefence->setText(rstabsdefence);
  btnAIMAttack->setText(rstabsattack);
  btnAIAggressiveness->setText(rstabsaggressiveness);
  // The clear-all button gets its caption before the widths are worked
  // out, so that its width follows the caption it shows.
  btnClearAll->setText(rsclearentiremap);

  // Each pass recomputes the widths from the captions just set, so the buttons follow the
  // language. The top row buttons are included.
  for (QPushButton* button :
       {btnClearUp, btnCentreScreen, btnAddGoal, btnAddLostGoal, btnDisplayMessage, btnAllFighting, btnClearAll,
        btnAllied, btnCurTeam, btnMaxTeams, btnEnableTeam, btnTeamColor, btnAITeam, btnHumanTeam, btnTeamMiniColor,
        btnAddBuilding, btnRoad, btnField, btnWineField, btnBuildingDamage, btnAllowBuilding, btnBlockBuilding,
        btnAllowAllBuildings, btnAddGruop, btnMoveGroup, btnTroopCondition, btnGroupAttack, btnAddUnitByStorehouse,
        btnAddUnit, btnAddAnimal, btnAddWares, btnAddWeapons, btnAddWaresToSecond, btnAddWaresToAll, btnAINoBuild,
        btnAIStartPosition, btnAIRecrutCounter, btnAIMaxRecruts, btnAIMaxSerfs, btnAIMaxLabours, btnAITownDefence,
        btnAIMaxTroups, btnAIMTroupParams, btnAIMDefence, btnAIMAttack, btnAIAggressiveness, btnNew, btnOpen,
        btnSave, btnSaveAs}) {
    AutoSizeButton(button);
  }

  setPageCaption(tsScript, rsscript);
  setPageCaption(tsGUI, rsmap);
  setPageCaption(tsTreeView, rstreeview);
  MenuItem8->setText(rscenterscreenon);
  MenuItem7->setText(rssetcomment);
  setPageCaption(tsOptions, rsoptions);
  setPageCaption(tsPlacement, rsplacement);
  setPageCaption(tsPLVillage, rsvillage);
  lblLoading->setText(rsloadingpleasewait);
  lblLeftPnlWidth->setText(rsleftpanelwidth);
  lblScrollSpeed->setText(rsscrollspeed);
  cbAutoScroll->setText(rsautoscroll);
  cbAutoCenter->setText(rsautocenter);
  // E.g. team 3 reads as rsteam, a space and "3"; TeamFilter gives a non-null box for every n from
  // 1 to 8.
  for (int n = 1; n <= 8; ++n) TeamFilter(n)->setText(rsteam + QLatin1Char(' ') + QString::number(n));
  cbBuildings->setText(rsbuildings);
  cbRoads->setText(rsroads);
  cbFields->setText(rsfields);
  cbMapObjects->setText(rsmapobjects);
  cbPlayerNumbers->setText(rsplayernumbers);
  // This label gets a trailing colon, while lblMPSection below shows the same string without one.
  lblMultiplayerSection->setText(rsmultiplayersection + QLatin1Char(':'));
  // The three items must exist already; their positions stand for none, troops, and troops and
  // buildings.
  cbMultiplayerSection->setItemText(0, rsnone);
  cbMultiplayerSection->setItemText(1, rstroops);
  cbMultiplayerSection->setItemText(2, rstroopsandbuildings);
  mmiShowLastHint->setText(rsshowlasthint);
  btnBrowse->setText(rsbtnbrowse);
  btnCloseHint->setText(rsok);
  gbDisplay->setTitle(rsdisplay);
  gbOptions->setTitle(rsoptions);
  setPageCaption(tsPLOther, rsother);
  setPageCaption(tsPLUnits, rsunits);
  lblClearUps->setText(rsclearups);
  cbUnits->setText(rsunits);
  cbOther->setText(rsother);
  lblJokeNotes->setText(rstodisplayjoke);
  lblCenterScreen->setText(rscenterscreentitle);
  lblAnimals->setText(rsanimals);
  cbPanning->setText(rsenablepanning);
  lblAIStartPosition->setText(rsaistartposition);
  mmiProperties->setText(rsproperties);
  mmiDelete->setText(rsdelete);
  mmiCycle->setText(rscyclenextitem);
  setPageCaption(tsPLAI, rsai);
  lblAIDefence->setText(rsaidefencepositions);
  lblDirection->setText(rsfacingdir);
  lblRadius->setText(rsdefenceradius);
  lblTroopType->setText(rstrooptype);
  lblAPStatus->setText(rsstatus);
  // The defence line names, front line first, as the vocabulary names them.
  FillAIDefenceStatus();
  cbAI->setText(rsai);
  lblMPSection->setText(rsmultiplayersection);
  cbMPNone->setText(rsnone);
  cbMPTroops->setText(rstroops);
  cbMPTaB->setText(rstroopsandbuildings);
  setPageCaption(tsPLTroops, rstroops);
  lblDirectionTroops->setText(rsfacingdir);
  lblNumMen->setText(rsnummen);
  lblNumRows->setText(rsnumrows);
  cbFullHealth->setText(rsonfullcondition);
}
