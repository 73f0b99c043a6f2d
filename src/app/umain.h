#pragma once
// The main window of the editor: the Map page (map view, minimap, mission
// tree, display options and placement palette) and the Script page (command
// buttons above the script editor), the menus, context menus, status bars,
// timers and picture lists, with captions that follow the language.
//
// Other parts of the program reach the window's controls directly through
// the global frmHoVEd, so the controls are public members. Every control's
// objectName is its member name.

#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <memory>

#include "app/ufind.h"
#include "app/umain_treeedit.h"
#include "mission/hovtypes.h"
#include "picturelists.h"

class PanelStatusBar;
class PictureControl;
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QTreeWidget;
class TSynAnySyn;
class TSynEdit;
class THoVEdMissionHost;
class THoVEditBridge;
class TGenericMissionObject;

// The application title; it stays in English in every language.
inline const QString maintitle = QStringLiteral("Hollowvale Mission Editor");
// The greeting of the first start's game-folder dialog.
inline const QString welcomemessage = QStringLiteral("Welcome to Tamsel's Hollowvale Mission Editor!");
// The settings file's name.
inline const QString SettingsFileTitle = QStringLiteral("hovedit.ini");
// The help file's name, beside the program.
inline const QString HelpFileTitle = QStringLiteral("hovedit.chm");
// The titles of the file dialogs that open a file and that save a mission.
inline const QString OpenDialogTitle = QStringLiteral("Open Hollowvale Mission File");
inline const QString SaveDialogTitle = QStringLiteral("Save Mission file as");

// Applies the catalogue "lang/hovedit.<LangCode>.mo" (relative to the
// current folder) to the resource strings and the code page. A missing or
// unreadable catalogue changes nothing. Every window's Activate_Form runs it.
void ApplyLanguageCatalogue(const QString& LangCode);

// What the mission open dialog starts with: the file it opens without
// showing itself, and the folder it starts browsing in.
struct TOpenDialogState {
  QString FileName;
  QString InitialDir;
};

// One loading-time hint page.
struct TJokeData {
  QString Text;
  QString Text2;
  int Picture = 0;
  QString Header;
};

class TfrmHoVEd : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmHoVEd(QWidget* parent = nullptr);
  ~TfrmHoVEd() override;

  // Applies the catalogue "lang/hovedit.<LangCode>.mo" (relative to the
  // current folder) to the resource strings, then sets every caption. A
  // missing or unreadable catalogue changes no text.
  void Activate_Form(const QString& LangCode);
  // Sets every translated caption from its resource string.
  void UpdateCaptions();
  // Gives a button the width its caption asks for and returns it.
  QPushButton* AutoSizeButton(QPushButton* Button);

  // The team filter check box cbTeam1 .. cbTeam8 for team number 1 .. 8,
  // nullptr for any other number.
  QCheckBox* TeamFilter(int number) const;
  // Fills the AI defence status list from the vocabulary's defence line
  // names (the resource strings before the vocabulary is loaded).
  void FillAIDefenceStatus();

  // ---- Start-up, restart and exit ----
  // Shows the splash window, applies the stored language to every window
  // and the vocabulary, makes the mission state and the map, waits with the
  // splash unless told not to, shows the main window and arms the first-run
  // timer. DeleteIni deletes the settings file once its language is read.
  void Display_Form(bool DeleteIni, bool NoSplashDelay);
  // The work of the one-shot first-run timer: finishes start-up once the
  // event loop runs (settings or the first-run dialog, the command line).
  void tmrFirstRunTimer();
  // Each time the window is shown by the program: arms the first-run timer
  // (until start-up has finished) and puts the splash window in front.
  void FormShow();
  // Leaving the program: the unsaved-changes question; true when the
  // program may go on to end.
  bool FormCloseQuery();
  void mmiExitClick();
  void mmiEnglishClick();
  void mmiGermanClick();
  void mmiDutchClick();
  void mmiPolishClick();
  void mmiBosnianClick();
  void mmiRussianClick();
  // Language change from the menu, with the restart.
  void ChangeLangFromMenu(const QString& Code);
  // 4: restart with "--NoSplash"; 10: restart with "--NoSplashF"; any
  // other value ends the program.
  void ExitForm(int Mode);
  void mmiAboutClick();
  void mmiHelpBtnClick();
  // The unsaved-changes question shared by exit, language change, open and
  // New: true when the caller may go on (saved, or the answer No).
  bool AskToSaveChanges();
  // True while a load, a new mission, a save or a re-parse is under way:
  // no other document operation, and no edit of the tree, the map or the
  // script, may start until it has ended.
  bool DocumentOperationUnderWay() const { return documentOperations_ > 0; }
  // Makes Page the current page of pcMain as a step of the operation under
  // way, with the page-change work that goes with it.
  void SwitchMainPage(QWidget* Page);

  // ---- Settings ----
  // The settings file: in the program's folder, or in the user's
  // configuration folder when the program's folder cannot be written.
  static QString SettingsFileName();
  void SaveConfig();
  void LoadConfig(bool DontSave);
  void SetLanguageCode(const QString& Code);
  void SetHoVDir(const QString& Dir);
  void SetRecentFile(int Index, const QString& FileName, bool DontSave);
  QString GetRecentFile(int Index) const;
  void SetRecentFileArray();
  void mmiSetHoVDirClick();
  void sePanelWidthChange();
  void seScrollSpeedChange();
  void cbPlayerNumbersChange();
  void cbAutoScrollChange();
  void cbPanningChange();
  // Sets the check mark of the language item of LanguageCode only.
  void SetLanguageMarks();

  // ---- Document state ----
  void SetFileHasSaved(bool Value);
  void SetCurrentlyEditName(const QString& Name);
  void SetFCurrentlyEditPath(const QString& Path);
  // Save; the document counts as saved afterwards only when the file was
  // written. An untitled document goes through Save As.
  void btnSaveClick();
  // Opens an encoded mission; with SkipDialog the name in OpenDialog is
  // opened at once.
  void TheOpenFile(bool SkipDialog);
  // Loads the map named in edtMapFile (a game-style path).
  void btnLoadMapClick();
  // The page-change work of pcMain and of pcMapItems.
  void pcMainChange();
  void pcMapItemsChange();
  // Keeps the minimap frame the size of the map view, once start-up has
  // finished.
  void sbMapResize();
  // The master pictures of the map objects and trees: from now on each is
  // taken from its list when first asked for (MapObjectImage, TreeImage).
  void GenerateImagesFromImageList();
  // Master picture `Index`; null before start-up made them and beyond the
  // lists.
  const QPixmap* MapObjectImage(int Index);
  const QPixmap* TreeImage(int Index);

  // ---- Document cycle: open, recent files, save, view sync ----
  // The text after the last occurrence of Sub in S; empty when there is
  // none, or when the only one ends at S's first character.
  static QString RightStrTo(const QString& S, const QString& Sub);
  // Opens a plain (not encoded) mission; the recent files stay as they are.
  void TheOpenNonEncodedFile(bool SkipDialog);
  void btnOpenClick();
  void mmiLoadClick();
  void mmiLoadNonEncodedClick();
  void mmiRecentFileOneClick();
  void mmiRecentFileTwoClick();
  void mmiRecentFileThreeClick();
  void mmiRecentFileFourClick();
  // Moves FileName to the front of the recent files (exact case), or puts
  // it there and drops the oldest entry.
  void SetMostRecentFile(const QString& FileName);
  void mmiSaveClick();
  // Save As; the document takes the new name only when the file was written.
  void btnSaveAsClick();
  void mmiSaveAsClick();
  // As Save As, written plain.
  void mmiSaveNonEncodedFileClick();
  // Re-parses the editor text into a fresh tree; an empty text or one
  // without "!SET_MAP" keeps the tree. Quiet leaves the loading view to the
  // caller. False when the text was refused or the re-parse failed, or
  // when it passed over lines of the text and the user would not go on
  // without them: the tree then does not hold the text, and nothing may
  // be saved from it.
  bool ReloadTreeview(bool Quiet);
  // Regenerates the editor text from the tree (a tree without nodes leaves
  // the text alone).
  void ReloadSynedit();
  // Script editor events: text changed, any key command processed, a
  // character typed.
  void SynEditChange();
  void SynEditCommandProcessed();
  void SynEditKeyPress();

  // ---- Map panel: map view, minimap, edge scrolling, palette ----
  void btnBrowseClick();
  // The view pictures and the minimap frame follow the scroll positions.
  void sbMapPaint();
  // One tick of edge scrolling.
  void tmrScrollTimer();
  // The minimap: X and Y in minimap pixels (= tiles).
  void imMiniMapMouseDown(int X, int Y);
  void imMiniMapMouseMove(Qt::MouseButtons Buttons, int X, int Y);
  void imMiniMapMouseUp();
  // The pointer over the window and the tree, and over the left panel.
  void FormMouseMove(Qt::MouseButtons Buttons);
  void pcMapItemsMouseMove(Qt::MouseButtons Buttons);
  // Chooses the placement tool of a palette picture (or imgGPDelete).
  void imgVPRoadClick(PictureControl* Sender);
  void rbDirChange();
  void rbDirTChange();
  void seRadiusChange();
  void seAPClearUpChange();
  void seNumMenChange();
  void cbAIDefenceStatusChange();
  void cbFullHealthChange();
  // A display option or filter changed: the map is redrawn.
  void cbTeamChange();
  // Enables the map menu's items for the cursor tile and the selection.
  void pmMapPopup();
  void btnExpandTreeviewClick();
  void btnUnexpandTreeviewClick();

  // ---- Mission tree editing: the tree's menu, its events and operations ----
  // Prepares the tree menu for the selected node.
  void pmTreeViewPopup();
  void TreeViewChange();
  void TreeViewClick();
  void TreeViewKeyPress();
  // Ends panning the map with the right button.
  void TreeViewMouseUp();
  void TreeViewSelectionChanged();
  // The properties of the selected node: its dialog, toggle or map file.
  void TreeViewDblClick();
  void TVExpandNode();
  void TVNodeMoveUp();
  void TVNodeMoveDown();
  void TVAddNode();
  void TVAddChildNode();
  // Deletes the selected node with everything below it.
  void TVDeleteNode();
  void TVDeleteAllNode();
  void TVDuplicateNode();
  void TVAddTeamNode();
  void TVDeleteTeamNode();
  void TVSetToHumanNode();
  void MenuItem7Click();  // Set comment
  void MenuItem8Click();  // Centre Screen on
  void mmiCycleClick();
  // The one-line input box: the typed text after OK, Default otherwise.
  QString MyInputBox(const QString& Caption, const QString& Prompt, const QString& Default);
  // What each position of the tree menu was last prepared to run.
  treeedit::TTreeMenu TreeMenu;

  // ---- Hint pages ----
  void InitRandomJokes();
  void SetRandomJoke();
  void SetDisplayJoke(bool Value);
  bool GetDisplayJoke() const;
  void mmiShowLastHintClick();
  void btnCloseHintClick();

  // ---- Script editor commands, find and replace, new mission ----
  void mmiUndoClick();
  void mmiRedoClick();
  void mmiCutClick();
  void mmiCopyClick();
  void mmiPasteClick();
  void mmiSelectAllClick();
  // The caret panel follows clicks, the focus and every caret move.
  void SynEditClick();
  void SynEditEnter();
  void SynEditStatusChange();
  void mmiFindClick();
  void mmiFindNextClick();
  void mmiFindLastClick();
  // Offers each match in turn: Yes, No, Yes to All (one undo step), Close.
  void mmiReplaceClick();
  // Searches the editor's text from From; a match found is selected with
  // the caret at its end, or at its start after a backward search. Nothing
  // changes when there is none. True when found.
  bool SearchEditor(const QString& Text, TSynSearchOptions Options, qsizetype From);
  // New mission: the unsaved-changes question, the new-mission window, then
  // the template re-parsed into a fresh mission and written back as script.
  void btnNewClick();
  void mmiNewFileClick();
  void ConnectEditHandlers();

  // ---- Top row ----
  QPushButton* btnNew = nullptr;
  QPushButton* btnOpen = nullptr;
  QPushButton* btnSaveAs = nullptr;
  QPushButton* btnSave = nullptr;

  QTabWidget* pcMain = nullptr;
  QWidget* tsGUI = nullptr;     // "Map"
  QWidget* tsScript = nullptr;  // "Script"

  // ---- Map page ----
  QLineEdit* edtMapFile = nullptr;
  QPushButton* btnBrowse = nullptr;
  QPushButton* btnLoadMap = nullptr;  // never shown
  QLabel* lblSelected = nullptr;
  QLabel* lblNumObjectsOnSqaure = nullptr;

  // Loading view and hint page, hidden until a long operation shows them.
  QLabel* lblLoading = nullptr;
  QLabel* lblStatus = nullptr;
  QLabel* lblJokeHeader = nullptr;
  QLabel* lblJokeText = nullptr;
  PictureControl* imJoke = nullptr;
  QLabel* lblJokeText2 = nullptr;
  QLabel* lblJokeNotes = nullptr;
  QPushButton* btnCloseHint = nullptr;

  PanelStatusBar* stbGUI = nullptr;  // panels 100, 100, 120, 100, 50
  // At the right of stbGUI: how many commands the last load passed over,
  // the first of them in its tooltip; hidden when there were none.
  QLabel* lblPassedOver = nullptr;

  QWidget* pnlLeftTab = nullptr;
  PictureControl* imMiniMap = nullptr;  // 200 x 200, at the panel's top-left corner
  QTabWidget* pcMapItems = nullptr;
  QWidget* tsTreeView = nullptr;
  QWidget* tsOptions = nullptr;
  QWidget* tsPlacement = nullptr;

  QTreeWidget* TreeView = nullptr;
  QPushButton* btnExpandTreeview = nullptr;
  QPushButton* btnUnexpandTreeview = nullptr;

  QGroupBox* gbOptions = nullptr;
  QLabel* lblLeftPnlWidth = nullptr;
  QSpinBox* sePanelWidth = nullptr;
  QLabel* lblScrollSpeed = nullptr;
  QSpinBox* seScrollSpeed = nullptr;
  QCheckBox* cbAutoScroll = nullptr;
  QCheckBox* cbAutoCenter = nullptr;
  QCheckBox* cbPanning = nullptr;

  QGroupBox* gbDisplay = nullptr;
  QCheckBox* cbTeam1 = nullptr;
  QCheckBox* cbTeam2 = nullptr;
  QCheckBox* cbTeam3 = nullptr;
  QCheckBox* cbTeam4 = nullptr;
  QCheckBox* cbTeam5 = nullptr;
  QCheckBox* cbTeam6 = nullptr;
  QCheckBox* cbTeam7 = nullptr;
  QCheckBox* cbTeam8 = nullptr;
  QCheckBox* cbBuildings = nullptr;
  QCheckBox* cbRoads = nullptr;
  QCheckBox* cbFields = nullptr;
  QCheckBox* cbMapObjects = nullptr;
  QCheckBox* cbUnits = nullptr;
  QCheckBox* cbOther = nullptr;
  QCheckBox* cbAI = nullptr;
  QCheckBox* cbPlayerNumbers = nullptr;
  QLabel* lblMPSection = nullptr;
  QCheckBox* cbMPNone = nullptr;
  QCheckBox* cbMPTroops = nullptr;
  QCheckBox* cbMPTaB = nullptr;

  // Placement tab.
  QLabel* lblMultiplayerSection = nullptr;
  QComboBox* cbTeam = nullptr;                // "Team 1" .. "Team 8"
  QComboBox* cbMultiplayerSection = nullptr;  // none, troops, troops and buildings
  PictureControl* imgGPDelete = nullptr;
  QTabWidget* pcPlacment = nullptr;
  QWidget* tsPLVillage = nullptr;
  QWidget* tsPLUnits = nullptr;
  QWidget* tsPLAI = nullptr;
  QWidget* tsPLOther = nullptr;
  QWidget* tsPLTroops = nullptr;
  PictureControl* imgPalleteSelection = nullptr;  // the frame round the chosen palette picture

  PictureControl* imgVPRoad = nullptr;
  PictureControl* imgVPWineField = nullptr;
  PictureControl* imgVPPloughfield = nullptr;
  // imgVPSchool .. imgVPWeaponsWorkshop, by THoVBuildingTypes.
  std::array<PictureControl*, THoVBuildingTypesCount> imgVPBuildings{};
  // imgUPSerf .. imgUPRecruit, by THoVUnitsTypes.
  std::array<PictureControl*, THoVUnitsTypesCount> imgUPUnits{};

  QLabel* lblAIStartPosition = nullptr;
  PictureControl* imgAPAIStartPosition = nullptr;
  QLabel* lblAIDefence = nullptr;
  PictureControl* imgAPAIDefenceMelee = nullptr;
  PictureControl* imgAPAIDefenceAntiHorse = nullptr;
  PictureControl* imgAPAIDefenceRanged = nullptr;
  PictureControl* imgAPAIDefenceMounted = nullptr;
  QLabel* lblDirection = nullptr;
  std::array<QRadioButton*, 8> rbDir{};  // rbDir0 .. rbDir7, clockwise from up
  QLabel* lblRadius = nullptr;
  QSpinBox* seRadius = nullptr;
  QLabel* lblAPStatus = nullptr;
  QComboBox* cbAIDefenceStatus = nullptr;

  QLabel* lblAnimals = nullptr;
  // imgAPWolf .. imgAPDuck, by THoVAnimalTypes.
  std::array<PictureControl*, THoVAnimalTypesCount> imgAPAnimals{};
  QLabel* lblClearUps = nullptr;
  PictureControl* imgAPClearUp5 = nullptr;
  PictureControl* imgAPClearUp10 = nullptr;
  PictureControl* imgAPClearUp15 = nullptr;
  PictureControl* imgAPClearUpOther = nullptr;
  QSpinBox* seAPClearUp = nullptr;
  QLabel* lblCenterScreen = nullptr;
  PictureControl* imgAPCenterScreen = nullptr;

  QLabel* lblTroopType = nullptr;
  // imgTPMalitia .. imgTPBallista, by THoVTroupTypes.
  std::array<PictureControl*, THoVTroupTypesCount> imgTPTroops{};
  QLabel* lblDirectionTroops = nullptr;
  std::array<QRadioButton*, 8> rbDirT{};  // rbDirT0 .. rbDirT7
  QLabel* lblNumMen = nullptr;
  QSpinBox* seNumMen = nullptr;
  QLabel* lblNumRows = nullptr;
  QSpinBox* seNumRows = nullptr;
  QCheckBox* cbFullHealth = nullptr;

  // The map: a view over a scene on which the terrain and every object
  // picture stand; hidden until start-up shows it.
  QWidget* pnlScrollBoxHolder = nullptr;
  QGraphicsView* sbMap = nullptr;
  QGraphicsScene* sbMapScene = nullptr;
  // Over the map view, where the map would be: the map file the mission
  // names and that it is missing. Hidden while the map is there.
  QLabel* lblMapMissing = nullptr;

  // ---- Script page ----
  QTabWidget* pcMissionEditor = nullptr;
  QWidget* tsMission = nullptr;
  QWidget* tsTeams = nullptr;
  QWidget* tsVillage = nullptr;
  QWidget* tsTroops = nullptr;
  QWidget* tsUnits = nullptr;
  QWidget* tsWares = nullptr;
  QWidget* tsAI = nullptr;
  QWidget* tsAIMilitary = nullptr;

  QPushButton* btnClearUp = nullptr;
  QPushButton* btnCentreScreen = nullptr;
  QPushButton* btnAddGoal = nullptr;
  QPushButton* btnAddLostGoal = nullptr;
  QPushButton* btnDisplayMessage = nullptr;
  QPushButton* btnAllFighting = nullptr;
  QPushButton* btnClearAll = nullptr;
  QPushButton* btnAllied = nullptr;
  QPushButton* btnCurTeam = nullptr;
  QPushButton* btnMaxTeams = nullptr;
  QPushButton* btnEnableTeam = nullptr;
  QPushButton* btnTeamColor = nullptr;
  QPushButton* btnAITeam = nullptr;
  QPushButton* btnHumanTeam = nullptr;
  QPushButton* btnTeamMiniColor = nullptr;
  QPushButton* btnAddBuilding = nullptr;
  QPushButton* btnRoad = nullptr;
  QPushButton* btnField = nullptr;
  QPushButton* btnWineField = nullptr;
  QPushButton* btnBuildingDamage = nullptr;
  QPushButton* btnAllowBuilding = nullptr;
  QPushButton* btnBlockBuilding = nullptr;
  QPushButton* btnAllowAllBuildings = nullptr;
  QPushButton* btnAddGruop = nullptr;
  QPushButton* btnMoveGroup = nullptr;
  QPushButton* btnTroopCondition = nullptr;
  QPushButton* btnGroupAttack = nullptr;
  QPushButton* btnAddUnitByStorehouse = nullptr;
  QPushButton* btnAddUnit = nullptr;
  QPushButton* btnAddAnimal = nullptr;
  QPushButton* btnAddWares = nullptr;
  QPushButton* btnAddWeapons = nullptr;
  QPushButton* btnAddWaresToSecond = nullptr;
  QPushButton* btnAddWaresToAll = nullptr;
  QPushButton* btnAINoBuild = nullptr;
  QPushButton* btnAIStartPosition = nullptr;
  QPushButton* btnAIMaxRecruts = nullptr;
  QPushButton* btnAIRecrutCounter = nullptr;
  QPushButton* btnAIMaxSerfs = nullptr;
  QPushButton* btnAIMaxLabours = nullptr;
  QPushButton* btnAITownDefence = nullptr;
  QPushButton* btnAIMaxTroups = nullptr;
  QPushButton* btnAIMTroupParams = nullptr;
  QPushButton* btnAIMDefence = nullptr;
  QPushButton* btnAIMAttack = nullptr;
  QPushButton* btnAIAggressiveness = nullptr;

  TSynEdit* SynEdit = nullptr;
  TSynAnySyn* SynHighliter = nullptr;
  PanelStatusBar* sbStatusBarScript = nullptr;  // panels 100, 100, 200

  // ---- Menus ----
  QMenu* mmiFile = nullptr;
  QAction* mmiNewFile = nullptr;
  QAction* mmiLoad = nullptr;
  QMenu* mmiLoadRecent = nullptr;
  QAction* mmiRecentFileOne = nullptr;
  QAction* mmiRecentFileTwo = nullptr;
  QAction* mmiRecentFileThree = nullptr;
  QAction* mmiRecentFileFour = nullptr;
  QAction* mmiSave = nullptr;
  QAction* mmiSaveAs = nullptr;
  QAction* mmiLoadNonEncoded = nullptr;
  QAction* mmiSaveNonEncodedFile = nullptr;
  QAction* mmiExit = nullptr;
  QMenu* mmiEdit = nullptr;
  QAction* mmiEditLine = nullptr;
  QAction* mmiUndo = nullptr;
  QAction* mmiRedo = nullptr;
  QAction* mmiCut = nullptr;
  QAction* mmiCopy = nullptr;
  QAction* mmiPaste = nullptr;
  QAction* mmiSelectAll = nullptr;
  QAction* mmiFind = nullptr;
  QAction* mmiFindNext = nullptr;
  QAction* mmiFindLast = nullptr;
  QAction* mmiReplace = nullptr;
  QMenu* mmiOptions = nullptr;
  QAction* mmiSetHoVDir = nullptr;
  QMenu* mmiLanguage = nullptr;
  QAction* mmiEnglish = nullptr;
  QAction* mmiGerman = nullptr;
  QAction* mmiDutch = nullptr;
  QAction* mmiPolish = nullptr;
  QAction* mmiBosnian = nullptr;
  QAction* mmiRussian = nullptr;
  QMenu* mmiHelp = nullptr;
  QAction* mmiHelpBtn = nullptr;
  QAction* mmiShowLastHint = nullptr;
  QAction* mmiAbout = nullptr;

  QMenu* pmSynEdit = nullptr;
  QAction* pmiEditLine = nullptr;
  // The tree's menu: eight items in fixed positions, re-captioned for the
  // kind of node selected; their shortcuts work while the tree has focus.
  QMenu* pmTreeView = nullptr;
  QAction* pmiProperties = nullptr;
  QAction* pmiMoveUp = nullptr;
  QAction* MenuItem3 = nullptr;
  QAction* MenuItem5 = nullptr;
  QAction* MenuItem4 = nullptr;
  QAction* MenuItem6 = nullptr;
  QAction* MenuItem7 = nullptr;
  QAction* MenuItem8 = nullptr;
  QMenu* pmMap = nullptr;
  QAction* mmiProperties = nullptr;
  QAction* mmiDelete = nullptr;
  QAction* mmiCycle = nullptr;

  QTimer* tmrFirstRun = nullptr;  // 100 ms, once, off until the window shows
  QTimer* tmrScroll = nullptr;    // 20 ms, running

  // ---- Picture lists (shared; each picture drawn at its first use) ----
  const PictureList& ilTiles0;
  const PictureList& ilTiles1;
  const PictureList& ilTiles2;
  const PictureList& ilTiles3;
  const PictureList& ilMiniMapTiles;
  const PictureList& ilMapObjects;
  const PictureList& ilTrees;
  const PictureList& imTreeView;
  const PictureList& ilPM;

  // ---- Fields ----
  bool SearchBackwards = false;
  bool MiniMapDragging = false;
  int LastVertScroll = 0;
  int LastHorzScroll = 0;
  bool SuppressMapItemsChange = false;
  bool SuppressMainChange = false;
  PictureControl* CurrentPaletteImage = nullptr;
  bool FormReady = false;
  bool FileHasSaved = false;
  QString HoVDir;
  QString CurrentlyEditName;
  QString CurrentlyEditPath;
  std::array<QString, 4> RecentFiles;
  QString LanguageCode;
  QWidget* PreviousMainPage = nullptr;
  // Master pictures that the map's object pictures paint: taken, from
  // start-up on, from ilMapObjects (310 used) and ilTrees (81 used) as
  // each is first needed.
  std::array<QPixmap, 351> MapObjectImages;
  std::array<QPixmap, 261> TreeImages;
  bool ImagesFromImageListMade = false;
  std::array<TJokeData, 26> Jokes;  // pages 1 .. 25; entry 0 is unused
  int LastJoke = -1;
  bool ConfigWritable = false;
  TOpenDialogState OpenDialog;

  // Component names of the palette pictures held in the arrays above.
  static const std::array<const char*, THoVBuildingTypesCount> BuildingPictureNames;
  static const std::array<const char*, THoVUnitsTypesCount> UnitPictureNames;
  static const std::array<const char*, THoVAnimalTypesCount> AnimalPictureNames;
  static const std::array<const char*, THoVTroupTypesCount> TroopPictureNames;

  // ---- Adding and editing commands through their dialogs (the Script
  // page's command buttons, Edit Current Line, and the tree's item
  // properties through the EditLine...Dlg operations with FromObject) ----
  void AddTextAtCurrent(const QString& S);
  void ReplaceTextAtCurrent(const QString& S);
  bool AIAttackSlotFree(int Index) const;
  int GetFreeAIAttackSlot() const;
  static QString LeftStrTo(const QString& S, const QString& Sub);
  static QStringList GetParams(const QString& S);
  static THoVObjectType ReturnTypeFromCommand(const QString& Command);
  void DisplayEditXYForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditXYNumForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditXYDirForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditTroupForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditAIDefenceForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditAIAttackForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditXYDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditNumDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditNumDropDownDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditNumForm(THoVObjectType ObjectType, THovObjectMode Mode);
  void DisplayEditNoDlgForm(THoVObjectType ObjectType, THovObjectMode Mode);
  // A command button of the Script page: the command of its kind added
  // below the caret line.
  void btnAddCommandClick(THoVObjectType ObjectType);
  // Edit Current Line (Edit menu, Ctrl+E, the editor's pop-up menu).
  void btnEditLineClick();
  // With FromObject the operation edits Obj (Params unused) and sets its
  // Confirmed flag on OK; otherwise it edits the caret line from Params.
  // Each returns Obj.
  TGenericMissionObject* EditLineXYDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                       TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineXYDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                               bool FromObject, TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineBuildingDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                             TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineDropDownDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                             TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineNumDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                bool FromObject, TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineColorDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                          TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineNumDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                        TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineNumDropDownDropDownDlg(THoVObjectType ObjectType, const QStringList& Params,
                                                        bool FromObject, TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineXYNumDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                          TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineTroupDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                          TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineAIDefenceDlg(THoVObjectType ObjectType, const QStringList& Params,
                                              bool FromObject, TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineAIAttackDlg(THoVObjectType ObjectType, const QStringList& Params,
                                             bool FromObject, TGenericMissionObject* Obj);
  void EditLineXYDirDlg(THoVObjectType ObjectType, const QStringList& Params);

 private:
  void ConnectBridgeHandlers();
  std::unique_ptr<THoVEditBridge> bridge_;
  // ---- end of the dialogs' block ----

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectStartupHandlers();
  // Mission tree editing
  void ConnectTreeHandlers();
  // Shows TreeMenu in the tree menu's eight items.
  void ApplyTreeMenu();
  // The map-file dialog starting from MapFile; true, with MapFile set to
  // the chosen path, on OK.
  bool RunMapFileDialog(QString& MapFile);
  // Map panel
  void ConnectMapPanelHandlers();
  // Gives the left panel the map's room, or back its set width.
  void SetLeftPanelFullWidth(bool Full);
  bool LeftPanelFullWidth() const;
  void InstallMissionHost();
  // Rewrites the settings file from the fields and controls; false when it
  // could not be written (the old file then stays as it was).
  bool WriteSettingsFile();
  // Reloads the map of the mission's "Map File" node from the game folder
  // Dir when that file exists and is not the map on show; a file that is
  // not there is named over the map view, and a map that cannot be shown
  // leaves no map on show.
  void ReloadMissionMap(const QString& Dir);
  // Names the missing map file Path over the map view; an empty Path
  // takes the notice away.
  void ShowMissingMap(const QString& Path);
  // Shows no map for a mission whose map file Path cannot be shown: the
  // map box names Path, the size panels are empty, and nothing of an
  // earlier map stays under the mission's objects.
  void ShowNoMap(const QString& Path);
  void CreateMenus();
  void CreateTopRow(QWidget* central);
  QWidget* CreateMapPage();
  QWidget* CreateMapItems();
  QWidget* CreateOptionsTab();
  QWidget* CreatePlacementTab();
  QWidget* CreateScriptPage();

  // Document cycle
  void ConnectDocumentHandlers();
  // The open roads of TheOpenFile and TheOpenNonEncodedFile.
  void OpenMission(bool SkipDialog, bool NonEncoded);
  // Writes the mission to FileName; true when the file was written.
  bool WriteMission(const QString& FileName, bool Encoded);
  // Save As and Save Non-Encoded File.
  void SaveMissionAs(bool Encoded);
  void UpdateCaretPanel();
  // Makes the Map page current for a document that replaces the current
  // one: from the Script page the old text is re-parsed first, and a text
  // the reader refuses does not keep the page.
  void ShowMapPageForNewDocument();
  // Shows on the map page's status bar what the last load passed over.
  void ShowLoadSummary();
  // Whether leaving the Script page may re-parse the editor's text: an empty
  // text or one the reader takes and a mission file can hold. A refused
  // text is reported.
  bool ScriptTextAccepted() const;
  bool ScriptTextAccepted(const QString& Text, const QByteArray& Script) const;
  // After a re-parse: whether the user goes on without the lines of the
  // text it passed over and with "?" for the characters of Text the code
  // page has no byte for (each line named, with why). True when there were
  // none, and when a new document takes the text's place.
  bool GoOnWithWhatTheFileLoses(const QString& Text);
  // ReloadTreeview's re-parse of the editor's script; false when it failed.
  bool ReparseScriptText(const QByteArray& Script, bool Quiet);

  // Runs Work as a document operation; while another one is under way
  // nothing happens and the answer is false.
  bool RunDocumentOperation(const std::function<void()>& Work);
  // Takes away, or gives back, the controls that start a document
  // operation or edit the script while one runs.
  void SetDocumentControlsEnabled(bool Enabled);
  // Save's work: the document's own file, or Save As for an untitled one.
  void SaveDocument();
  // The page-change work of pcMain, run by a page switch that may happen.
  void MainPageChangeWork();

  friend class TDocumentOperation;
  int documentOperations_ = 0;  // TDocumentOperation objects alive
  bool closePending_ = false;   // the window was asked to close during one
  // The next page switch is an operation's own step (a new document shows
  // the Map page), not a second operation.
  bool ownPageSwitch_ = false;
  // A new document is taking the current one's place: the question about
  // unsaved changes before it has saved or given up the old text, so a
  // re-parse of that text on the way asks nothing more.
  bool replacingDocument_ = false;

  std::unique_ptr<THoVEdMissionHost> host_;
  bool ownsMissionState_ = false;    // start-up made MissionData and MapData
  bool settingsErrorShown_ = false;  // a failed settings write is reported once
  bool mapAttemptOpen_ = false;      // inside a TMapAttempt
  QBoxLayout* mapPanelsRow_ = nullptr;  // the left panel beside the map view
};

extern TfrmHoVEd* frmHoVEd;

// Puts a secondary window in the middle of the main window (when there is
// one) as it shows.
void CentreOnMainWindow(QWidget& Window);

// Gives a kept dialog's text box the focus, its text selected, as the
// dialog shows: the focus the last use left on a button would otherwise
// take the typed keys, and Enter would end the dialog with the old text.
void FocusTextBoxOnShow(QLineEdit& Edit);
