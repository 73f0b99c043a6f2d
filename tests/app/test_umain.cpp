/*
 * Tests the main window TfrmHoVEd. Captions must follow the global ustrings resource strings, both
 * when the window is built and after UpdateCaptions or Activate_Form, which loads a
 * lang/hovedit.<code>.mo catalogue from the current folder. Some layout texts must stay fixed. The
 * tests also cover button widths, the named components with their defaults and visibility,
 * status-bar panels, shortcuts, the shared picture lists, palette pictures, the tree column width,
 * and the clearing of the global frmHoVEd pointer. Tests that overwrite the shared strings hold a
 * GlobalsGuard so that later tests see the originals.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtEndian>
#include <memory>

#include "app/umain.h"
#include "mission/ustrings.h"
#include "picturelists.h"
#include "platform/codepage.h"
#include "platform/panelstatusbar.h"
#include "platform/picturecontrol.h"
#include "windowpictures.h"

namespace {

// Puts every resource string and the code page back as they were.
class GlobalsGuard {
 public:
  // Saves the code page and each entry's value, in the order entries() lists them.
  GlobalsGuard() : codePage_(codepage::name()) {
    for (const ustrings::Entry& e : ustrings::entries()) saved_.append(*e.value);
  }
  ~GlobalsGuard() {
    const auto& entries = ustrings::entries();
    // The values are written back by index, which relies on entries() returning the same list in
    // the same order as in the constructor.
    for (size_t i = 0; i < entries.size(); ++i) *entries[i].value = saved_[qsizetype(i)];
    codepage::setCodePage(codePage_);
  }

 private:
  QStringList saved_;
  QString codePage_;
};

// Gives every resource string a text of its own: "<identifier>".
void markEveryResourceString() {
  // Each string becomes its identifier in angle brackets, so rsteam reads "<rsteam>". A wrong
  // caption then names the string it came from.
  for (const ustrings::Entry& e : ustrings::entries()) {
    *e.value = QLatin1Char('<') + QString::fromLatin1(e.id) + QLatin1Char('>');
  }
}

// What the user reads on a component: a menu's title, an action's, a
// button's, label's or group's text, or a page's tab text.
QString caption(const TfrmHoVEd& window, const QString& name, int item = -1) {
  // A missing component or an unknown kind returns a text naming it, so a failed comparison shows
  // which name was at fault.
  QObject* object = window.findChild<QObject*>(name);
  if (object == nullptr) return QStringLiteral("<no component %1>").arg(name);
  // A combo box reports the text of the given item rather than a caption of its own.
  if (auto* combo = qobject_cast<QComboBox*>(object)) return combo->itemText(item);
  if (auto* menu = qobject_cast<QMenu*>(object)) return menu->title();
  if (auto* action = qobject_cast<QAction*>(object)) return action->text();
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
  if (auto* group = qobject_cast<QGroupBox*>(object)) return group->title();
  // QLabel and QGroupBox are widgets too, so they are tested first. Only what is left is treated
  // as a tab page.
  if (auto* page = qobject_cast<QWidget*>(object)) {
    // Parents are walked upward because a QTabWidget keeps its pages inside an inner stack widget,
    // not as direct children. A widget with no tab widget above it falls through to the no-caption
    // text.
    for (QWidget* w = page->parentWidget(); w != nullptr; w = w->parentWidget()) {
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs->tabText(tabs->indexOf(page));
    }
  }
  return QStringLiteral("<no caption %1>").arg(name);
}

struct CaptionCase {
  const char* component;
  // This points at the global string, so each check reads its value at that moment, after the
  // strings have been changed.
  const QString* text;
  // Appended to the string. For example, cbTeam5 must read rsteam + " 5".
  const char* suffix = "";
  int item = -1;  // a drop-down list's item
};

const std::vector<CaptionCase>& captionCases() {
  // Built once and reused by the layout test too. A component can appear more than once with
  // different items, and two components can share one string, as mmiHelp and mmiHelpBtn do.
  static const std::vector<CaptionCase> cases = {
      {"mmiFile", &rsmenufile}, {"mmiNewFile", &rsmenufilenew}, {"mmiLoad", &rsmenufileload},
      {"mmiLoadRecent", &rsmenufileloadrecent}, {"mmiLoadNonEncoded", &rsmenufileloadnef},
      {"mmiSave", &rsmenufilesave}, {"mmiSaveAs", &rsmenufilesaveas}, {"mmiSaveNonEncodedFile", &rsmenufilesavenef},
      {"mmiExit", &rsmenufileexit}, {"mmiEdit", &rsmenuedit}, {"mmiEditLine", &rsmenueditcurrentline},
      {"mmiUndo", &rsmenueditundo}, {"mmiRedo", &rsmenueditredo}, {"mmiCut", &rsmenueditcut},
      {"mmiCopy", &rsmenueditcopy}, {"mmiPaste", &rsmenueditpaste}, {"mmiSelectAll", &rsmenueditselectall},
      {"mmiFind", &rsmenueditfind}, {"mmiFindNext", &rsmenueditfindnext}, {"mmiFindLast", &rsmenueditfindprevious},
      {"mmiReplace", &rsmenueditreplace}, {"mmiOptions", &rsmenuoptions},
      {"mmiSetHoVDir", &rsmenuoptionssethovdirectory}, {"mmiLanguage", &rsmenuoptionslanguage},
      {"mmiHelp", &rsmenuhelp}, {"mmiHelpBtn", &rsmenuhelp}, {"mmiAbout", &rsmenuabout},
      {"pmiEditLine", &rsmenueditcurrentline}, {"btnNew", &rsmenufilenew}, {"btnOpen", &rsmenufileload},
      {"btnSave", &rsmenufilesave}, {"btnSaveAs", &rsmenufilesaveas}, {"tsMission", &rstabmission},
      {"btnClearUp", &rstabsreveal}, {"btnCentreScreen", &rstabscenterscreen}, {"btnAddGoal", &rstabsaddgoal},
      {"btnAddLostGoal", &rstabsaddlostgoal}, {"btnDisplayMessage", &rstabsdisplaymessage},
      {"btnAllFighting", &rstabsallfighting}, {"tsTeams", &rstabteams}, {"btnAllied", &rstabssetalliance},
      {"btnCurTeam", &rstabssetcurrentteam}, {"btnMaxTeams", &rstabsmaxteams}, {"btnEnableTeam", &rstabsenableteam},
      {"btnTeamColor", &rstabsteamcolor}, {"btnAITeam", &rstabsaiteam}, {"btnHumanTeam", &rstabshumanteam},
      {"btnTeamMiniColor", &rstabsminimapteamcolor}, {"tsVillage", &rstabvillage}, {"btnAddBuilding", &rstabsbuilding},
      {"btnRoad", &rstabsroad}, {"btnField", &rstabsploughfield}, {"btnWineField", &rstabswinefield},
      {"btnBuildingDamage", &rstabssetbuildingdamage}, {"btnAllowBuilding", &rstabspreallowbuilding},
      {"btnBlockBuilding", &rstabsblockbuilding}, {"btnAllowAllBuildings", &rstabsallowallbuildings},
      {"tsTroops", &rstabtroops}, {"btnAddGruop", &rstabsaddgroup}, {"btnMoveGroup", &rstabsmovegroup},
      {"btnTroopCondition", &rstabscondition}, {"btnGroupAttack", &rstabsattack}, {"tsUnits", &rstabunits},
      {"btnAddUnitByStorehouse", &rstabsaddunitatstorehouse}, {"btnAddUnit", &rstabsaddunit},
      {"btnAddAnimal", &rstabsaddanimal}, {"tsWares", &rstabwares}, {"btnAddWares", &rstabswares},
      {"btnAddWeapons", &rstabsweapons}, {"btnAddWaresToSecond", &rstabswaressecond},
      {"btnAddWaresToAll", &rstabswaresall}, {"tsAI", &rstabai}, {"btnAINoBuild", &rstabsdontbuild},
      {"btnAIStartPosition", &rstabsstartposition}, {"btnAIRecrutCounter", &rstabsrecruttimer},
      {"btnAIMaxRecruts", &rstabsmaxrecruts}, {"btnAIMaxSerfs", &rstabsmaxserfs},
      {"btnAIMaxLabours", &rstabsmaxlabours}, {"btnAITownDefence", &rstabstowndefence},
      {"btnAIMaxTroups", &rstabsmaxtroups}, {"tsAIMilitary", &rstabaimilirary},
      {"btnAIMTroupParams", &rstabstroupformation}, {"btnAIMDefence", &rstabsdefence},
      {"btnAIMAttack", &rstabsattack}, {"btnAIAggressiveness", &rstabsaggressiveness}, {"tsScript", &rsscript},
      {"tsGUI", &rsmap}, {"tsTreeView", &rstreeview}, {"btnClearAll", &rsclearentiremap},
      {"MenuItem8", &rscenterscreenon}, {"MenuItem7", &rssetcomment}, {"tsOptions", &rsoptions},
      {"tsPlacement", &rsplacement}, {"tsPLVillage", &rsvillage}, {"lblLoading", &rsloadingpleasewait},
      {"lblLeftPnlWidth", &rsleftpanelwidth}, {"lblScrollSpeed", &rsscrollspeed}, {"cbAutoScroll", &rsautoscroll},
      {"cbAutoCenter", &rsautocenter}, {"cbTeam1", &rsteam, " 1"}, {"cbTeam2", &rsteam, " 2"},
      {"cbTeam3", &rsteam, " 3"}, {"cbTeam4", &rsteam, " 4"}, {"cbTeam5", &rsteam, " 5"}, {"cbTeam6", &rsteam, " 6"},
      {"cbTeam7", &rsteam, " 7"}, {"cbTeam8", &rsteam, " 8"}, {"cbBuildings", &rsbuildings}, {"cbRoads", &rsroads},
      {"cbFields", &rsfields}, {"cbMapObjects", &rsmapobjects}, {"cbPlayerNumbers", &rsplayernumbers},
      {"lblMultiplayerSection", &rsmultiplayersection, ":"}, {"cbMultiplayerSection", &rsnone, "", 0},
      {"cbMultiplayerSection", &rstroops, "", 1}, {"cbMultiplayerSection", &rstroopsandbuildings, "", 2},
      {"mmiShowLastHint", &rsshowlasthint}, {"btnBrowse", &rsbtnbrowse}, {"btnCloseHint", &rsok},
      {"gbDisplay", &rsdisplay}, {"gbOptions", &rsoptions}, {"tsPLOther", &rsother}, {"tsPLUnits", &rsunits},
      {"lblClearUps", &rsclearups}, {"cbUnits", &rsunits}, {"cbOther", &rsother}, {"lblJokeNotes", &rstodisplayjoke},
      {"lblCenterScreen", &rscenterscreentitle}, {"lblAnimals", &rsanimals}, {"cbPanning", &rsenablepanning},
      {"lblAIStartPosition", &rsaistartposition}, {"mmiProperties", &rsproperties}, {"mmiDelete", &rsdelete},
      {"mmiCycle", &rscyclenextitem}, {"tsPLAI", &rsai}, {"lblAIDefence", &rsaidefencepositions},
      {"lblDirection", &rsfacingdir}, {"lblRadius", &rsdefenceradius}, {"lblTroopType", &rstrooptype},
      {"lblAPStatus", &rsstatus}, {"cbAIDefenceStatus", &rsfrontline, "", 0},
      {"cbAIDefenceStatus", &rsbackline, "", 1}, {"cbAI", &rsai}, {"lblMPSection", &rsmultiplayersection},
      {"cbMPNone", &rsnone}, {"cbMPTroops", &rstroops}, {"cbMPTaB", &rstroopsandbuildings}, {"tsPLTroops", &rstroops},
      {"lblDirectionTroops", &rsfacingdir}, {"lblNumMen", &rsnummen}, {"lblNumRows", &rsnumrows},
      {"cbFullHealth", &rsonfullcondition},
  };
  return cases;
}

void expectCaptionsFollowResourceStrings(const TfrmHoVEd& window) {
  for (const CaptionCase& c : captionCases()) {
    EXPECT_EQ(caption(window, QString::fromLatin1(c.component), c.item), *c.text + QString::fromLatin1(c.suffix))
        << c.component << " item " << c.item;
  }
}

// A .mo catalogue in little-endian order holding `pairs` (msgid, msgstr)
// after a header that declares UTF-8.
QByteArray buildCatalogue(QList<QPair<QByteArray, QByteArray>> pairs) {
  // The empty msgid carries the catalogue's header entry. Being empty, it sorts first.
  pairs.prepend({QByteArray(), QByteArray("Content-Type: text/plain; charset=UTF-8\n")});
  // The originals are sorted because .mo readers look msgids up by binary search.
  std::sort(pairs.begin(), pairs.end());
  const quint32 n = quint32(pairs.size());
  const quint32 originals = 28;
  // The originals table follows the 28-byte header, and the translations table follows it. Each
  // entry holds a length and an offset, 8 bytes each. With n = 3, the translations start at 52 and
  // the strings at 76.
  const quint32 translations = originals + 8 * n;
  quint32 offset = translations + 8 * n;
  QByteArray tables(int(16 * n), '\0');
  QByteArray strings;
  auto put = [&tables](quint32 at, quint32 value) { qToLittleEndian(value, tables.data() + at); };
  for (quint32 i = 0; i < n; ++i) {
    for (int side = 0; side < 2; ++side) {
      const QByteArray& s = side == 0 ? pairs[i].first : pairs[i].second;
      // The originals fill the first 8n bytes of the tables and the translations the next 8n. The
      // offset written is absolute within the file.
      put(side * 8 * n + 8 * i, quint32(s.size()));
      put(side * 8 * n + 8 * i + 4, offset);
      strings += s + '\0';
      // Each string is stored with a trailing NUL, so the next one starts size + 1 bytes further
      // on.
      offset += quint32(s.size()) + 1;
    }
  }
  QByteArray header(28, '\0');
  // These are the .mo magic number, revision 0, the string count, the two table offsets, and an
  // empty hash table given as size 0 and offset 0.
  const quint32 fields[7] = {0x950412de, 0, n, originals, translations, 0, 0};
  for (int i = 0; i < 7; ++i) qToLittleEndian(fields[i], header.data() + 4 * i);
  return header + tables + strings;
}

// Runs with `dir` as the current folder, where catalogues are looked for.
class CurrentFolder {
 public:
  // Switches the current folder for the object's lifetime and restores the previous folder when it
  // goes.
  explicit CurrentFolder(const QString& dir) : previous_(QDir::currentPath()) { QDir::setCurrent(dir); }
  ~CurrentFolder() { QDir::setCurrent(previous_); }

 private:
  QString previous_;
};

TEST(MainWindowCaptions, EveryCaptionComesFromItsResourceString) {
  GlobalsGuard guard;
  TfrmHoVEd window;
  // This checks the defaults. The marked strings below then prove that UpdateCaptions re-reads
  // every string rather than keeping the built text.
  expectCaptionsFollowResourceStrings(window);  // as the window was built

  markEveryResourceString();
  window.UpdateCaptions();
  expectCaptionsFollowResourceStrings(window);
  EXPECT_EQ(caption(window, "cbTeam5"), QStringLiteral("<rsteam> 5"));
  // The suffix follows the marked string, as in "<rsteam> 5" and "<rsmultiplayersection>:".
  EXPECT_EQ(caption(window, "lblMultiplayerSection"), QStringLiteral("<rsmultiplayersection>:"));
}

TEST(MainWindowCaptions, CaptionsKeepTheirLayoutTextWhenStringsChange) {
  GlobalsGuard guard;
  TfrmHoVEd window;
  markEveryResourceString();
  window.UpdateCaptions();
  const struct {
    const char* component;
    const char* text;
    int item;
  } fixed[] = {
      {"mmiEnglish", "English", -1},          {"mmiGerman", "Deutsch", -1},        {"mmiDutch", "Nederlands", -1},
      {"mmiPolish", "Polski", -1},            {"mmiBosnian", "Bosanski", -1},
      {"mmiRussian", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439 (Russian)", -1},
      {"lblSelected", "Selected: None", -1}, {"lblNumObjectsOnSqaure", "0 items on tile", -1},
      {"cbTeam", "Team 1", 0},               {"cbTeam", "Team 8", 7},
  };
  // Language names are shown in their own language, and the status labels and team list items keep
  // their layout text even after every resource string has changed.
  for (const auto& f : fixed) EXPECT_EQ(caption(window, f.component, f.item), QString::fromUtf8(f.text)) << f.component;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Hollowvale Mission Editor"));
}

TEST(MainWindowCaptions, ActivateFormAppliesTheLanguagesCatalogue) {
  GlobalsGuard guard;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lang")));
  // Translate every caption string that has an English text, and also the
  // language names, which the menu must not follow.
  QList<QPair<QByteArray, QByteArray>> pairs = {{"English", "Englisch"}, {"Deutsch", "German"}};
  // The seen set makes each English text a msgid only once, since several entries can share one
  // text.
  QSet<QByteArray> seen;
  for (const ustrings::Entry& e : ustrings::entries()) {
    const QByteArray english(e.english);
    // An empty English text would clash with the header's empty msgid.
    if (english.isEmpty() || seen.contains(english)) continue;
    seen.insert(english);
    pairs.append({english, QByteArray("DE ") + english});
  }
  QFile file(dir.filePath(QStringLiteral("lang/hovedit.xx.mo")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(buildCatalogue(pairs));
  file.close();

  TfrmHoVEd window;
  {
    CurrentFolder here(dir.path());
    // The scope ends right after Activate_Form, so the folder is restored before any expectation
    // can fail.
    window.Activate_Form(QStringLiteral("xx"));
  }
  EXPECT_EQ(window.LanguageCode, QStringLiteral("xx"));
  expectCaptionsFollowResourceStrings(window);
  // Every caption now shows its "DE " translation, including suffixed ones and combo items, while
  // the language menu keeps its own names despite the catalogue translating them.
  EXPECT_EQ(caption(window, "btnBrowse"), QStringLiteral("DE Browse"));
  EXPECT_EQ(caption(window, "cbTeam5"), QStringLiteral("DE Team 5"));
  EXPECT_EQ(caption(window, "cbAIDefenceStatus", 1), QStringLiteral("DE Back Line"));
  EXPECT_EQ(caption(window, "mmiEnglish"), QStringLiteral("English"));
  EXPECT_EQ(caption(window, "mmiGerman"), QStringLiteral("Deutsch"));
}

TEST(MainWindowCaptions, MissingCatalogueLeavesEveryText) {
  GlobalsGuard guard;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TfrmHoVEd window;
  markEveryResourceString();
  {
    CurrentFolder here(dir.path());
    // No lang folder exists here, so no catalogue can be found.
    window.Activate_Form(QStringLiteral("de"));
  }
  EXPECT_EQ(window.LanguageCode, QStringLiteral("de"));
  // The language code is still recorded, and the strings keep their marked values.
  EXPECT_EQ(rsbtnbrowse, QStringLiteral("<rsbtnbrowse>"));
  expectCaptionsFollowResourceStrings(window);
}

TEST(MainWindowButtons, WidthIsFiveTimesTheCaptionLengthPlusFiftyFive) {
  GlobalsGuard guard;
  TfrmHoVEd window;
  const char* const buttons[] = {
      "btnClearUp", "btnCentreScreen", "btnAddGoal", "btnAddLostGoal", "btnClearAll", "btnAllied", "btnCurTeam",
      "btnMaxTeams", "btnEnableTeam", "btnTeamColor", "btnAITeam", "btnHumanTeam", "btnTeamMiniColor",
      "btnAddBuilding", "btnRoad", "btnField", "btnWineField", "btnBuildingDamage", "btnAllowBuilding",
      "btnBlockBuilding", "btnAllowAllBuildings", "btnAddGruop", "btnMoveGroup", "btnTroopCondition",
      "btnGroupAttack", "btnAddUnitByStorehouse", "btnAddUnit", "btnAddAnimal", "btnAddWares", "btnAddWeapons",
      "btnAddWaresToSecond", "btnAddWaresToAll", "btnAINoBuild", "btnAIStartPosition", "btnAIRecrutCounter",
      "btnAIMaxRecruts", "btnAIMaxSerfs", "btnAIMaxLabours", "btnAITownDefence", "btnAIMaxTroups",
      "btnAIMTroupParams", "btnAIMDefence", "btnAIMAttack", "btnAIAggressiveness", "btnNew", "btnOpen", "btnSave",
      "btnSaveAs",
  };
  const struct {
    int length;
    int width, allFighting, displayMessage;
  } cases[] = {{20, 155, 195, 165}, {0, 55, 95, 65}, {7, 90, 130, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    // Every string gets the same length, so each button's width depends only on that length.
    for (const ustrings::Entry& e : ustrings::entries()) *e.value = QString(c.length, QLatin1Char('x'));
    window.UpdateCaptions();
    for (const char* name : buttons) {
      EXPECT_EQ(window.findChild<QPushButton*>(name)->width(), c.width) << name;
    }
    EXPECT_EQ(window.btnAllFighting->width(), c.allFighting);
    EXPECT_EQ(window.btnDisplayMessage->width(), c.displayMessage);
  }
}

TEST(MainWindowButtons, ClearAllWidthFollowsTheCaptionItShows) {
  GlobalsGuard guard;
  TfrmHoVEd window;
  rsclearentiremap = QStringLiteral("short");
  window.UpdateCaptions();
  // The second update must grow the button from the short caption's width. Thirty characters give
  // 5 × 30 + 55 = 205.
  rsclearentiremap = QString(30, QLatin1Char('w'));
  window.UpdateCaptions();
  EXPECT_EQ(window.btnClearAll->width(), 5 * 30 + 55);
}

TEST(MainWindowLayout, EveryNamedComponentExists) {
  TfrmHoVEd window;
  QStringList names = {
      "btnNew", "btnOpen", "btnSaveAs", "btnSave", "pcMain", "tsGUI", "tsScript", "edtMapFile", "btnBrowse",
      "btnLoadMap", "lblSelected", "lblNumObjectsOnSqaure", "lblLoading", "lblStatus", "lblJokeHeader",
      "lblJokeText", "imJoke", "lblJokeText2", "lblJokeNotes", "btnCloseHint", "stbGUI", "pnlLeftTab", "imMiniMap",
      "pcMapItems", "tsTreeView", "TreeView", "btnExpandTreeview", "btnUnexpandTreeview", "tsOptions", "gbOptions",
      "sePanelWidth", "seScrollSpeed", "cbAutoScroll", "cbAutoCenter", "cbPanning", "gbDisplay", "cbBuildings",
      "cbRoads", "cbFields", "cbMapObjects", "cbUnits", "cbOther", "cbAI", "cbPlayerNumbers", "lblMPSection",
      "cbMPNone", "cbMPTroops", "cbMPTaB", "tsPlacement", "lblMultiplayerSection", "cbTeam", "cbMultiplayerSection",
      "imgGPDelete", "pcPlacment", "tsPLVillage", "tsPLUnits", "tsPLAI", "tsPLOther", "tsPLTroops", "imgVPRoad",
      "imgVPWineField", "imgVPPloughfield", "imgPalleteSelection", "imgAPAIStartPosition", "imgAPAIDefenceMelee",
      "imgAPAIDefenceAntiHorse", "imgAPAIDefenceRanged", "imgAPAIDefenceMounted", "seRadius", "cbAIDefenceStatus",
      "imgAPClearUp5", "imgAPClearUp10", "imgAPClearUp15", "imgAPClearUpOther", "seAPClearUp", "imgAPCenterScreen",
      "seNumMen", "seNumRows", "cbFullHealth", "pnlScrollBoxHolder", "sbMap", "pcMissionEditor", "SynEdit",
      "SynHighliter", "sbStatusBarScript", "mmMainMenu", "mmiRecentFileOne", "mmiRecentFileTwo",
      "mmiRecentFileThree", "mmiRecentFileFour", "pmSynEdit", "pmTreeView", "pmiProperties", "pmiMoveUp",
      "MenuItem3", "MenuItem4", "MenuItem5", "MenuItem6", "pmMap", "tmrFirstRun", "tmrScroll",
      "imgVPSchool", "imgVPMetelurgist", "imgVPVehicles", "imgUPSerf", "imgUPRecruit", "imgAPWolf", "imgAPDuck",
      "imgTPMalitia", "imgTPAxefighter", "imgTPSwordfighter", "imgTPBallista",
  };
  // Adds the eight facing-direction radio buttons of each set, rbDir0 to rbDir7 and rbDirT0 to
  // rbDirT7, plus every component whose caption is checked.
  for (int d = 0; d < 8; ++d) names << QStringLiteral("rbDir%1").arg(d) << QStringLiteral("rbDirT%1").arg(d);
  for (const CaptionCase& c : captionCases()) names << QString::fromLatin1(c.component);
  for (const QString& name : names) EXPECT_NE(window.findChild<QObject*>(name), nullptr) << name.toStdString();

  // The palette arrays hold the pictures of those names, in enumeration order.
  EXPECT_EQ(window.imgVPBuildings[hvbSchoolHouse]->objectName(), QStringLiteral("imgVPSchool"));
  EXPECT_EQ(window.imgVPBuildings[hvbVehiclesWorkshop]->objectName(), QStringLiteral("imgVPVehicles"));
  EXPECT_EQ(window.imgUPUnits[hvuRecruit]->objectName(), QStringLiteral("imgUPRecruit"));
  EXPECT_EQ(window.imgAPAnimals[hvaSeaDuck]->objectName(), QStringLiteral("imgAPDuck"));
  EXPECT_EQ(window.imgTPTroops[hvtBallista]->objectName(), QStringLiteral("imgTPBallista"));
  EXPECT_EQ(window.TeamFilter(5), window.cbTeam5);
  // TeamFilter returns the team check box for a number, and nullptr for a number with no box, such
  // as 9.
  EXPECT_EQ(window.TeamFilter(9), nullptr);
}

TEST(MainWindowLayout, ControlsStartWithTheirRangesDefaultsAndVisibility) {
  TfrmHoVEd window;
  const struct {
    QSpinBox* spin;
    int low, high, value;
    bool enabled;
  } spins[] = {
      {window.sePanelWidth, 100, 800, 200, true}, {window.seScrollSpeed, 1, 100, 12, true},
      {window.seRadius, 0, 255, 10, true},        {window.seAPClearUp, 1, 16, 16, false},
      {window.seNumMen, 1, 255, 12, true},        {window.seNumRows, 1, 255, 4, true},
  };
  for (const auto& s : spins) {
    SCOPED_TRACE(s.spin->objectName().toStdString());
    EXPECT_EQ(s.spin->minimum(), s.low);
    EXPECT_EQ(s.spin->maximum(), s.high);
    EXPECT_EQ(s.spin->value(), s.value);
    EXPECT_EQ(s.spin->isEnabled(), s.enabled);
  }
  EXPECT_FALSE(window.cbAutoScroll->isChecked());
  EXPECT_FALSE(window.cbAutoCenter->isChecked());
  EXPECT_TRUE(window.cbPanning->isChecked());
  for (QCheckBox* filter : {window.cbTeam1, window.cbTeam8, window.cbBuildings, window.cbRoads, window.cbFields,
                            window.cbMapObjects, window.cbUnits, window.cbOther, window.cbAI, window.cbPlayerNumbers,
                            window.cbMPNone, window.cbMPTroops, window.cbMPTaB}) {
    EXPECT_TRUE(filter->isChecked()) << filter->objectName().toStdString();
  }
  EXPECT_TRUE(window.rbDir[0]->isChecked());
  EXPECT_TRUE(window.rbDirT[0]->isChecked());
  EXPECT_EQ(window.cbTeam->count(), 8);
  EXPECT_EQ(window.cbMultiplayerSection->count(), 3);
  EXPECT_EQ(window.cbAIDefenceStatus->count(), 2);
  EXPECT_EQ(window.cbAIDefenceStatus->currentIndex(), 0);

  for (QWidget* hidden : {static_cast<QWidget*>(window.btnLoadMap), static_cast<QWidget*>(window.pnlScrollBoxHolder),
                          static_cast<QWidget*>(window.lblLoading), static_cast<QWidget*>(window.lblStatus),
                          static_cast<QWidget*>(window.lblJokeHeader), static_cast<QWidget*>(window.imJoke),
                          static_cast<QWidget*>(window.btnCloseHint), static_cast<QWidget*>(window.btnUnexpandTreeview)}) {
    // The window is never shown, so visibility is judged against the window itself rather than the
    // screen.
    EXPECT_FALSE(hidden->isVisibleTo(&window)) << hidden->objectName().toStdString();
  }
  for (QWidget* shown : {static_cast<QWidget*>(window.pnlLeftTab), static_cast<QWidget*>(window.btnExpandTreeview),
                         static_cast<QWidget*>(window.sbMap)}) {
    EXPECT_TRUE(shown->isVisibleTo(shown->parentWidget())) << shown->objectName().toStdString();
  }
  EXPECT_EQ(window.pnlLeftTab->width(), 200);
  EXPECT_EQ(window.imMiniMap->size(), QSize(200, 200));
  EXPECT_EQ(window.pcMain->currentWidget(), window.tsGUI);
  EXPECT_EQ(window.sbMap->scene(), window.sbMapScene);

  // The selection frame starts centred on the road picture.
  EXPECT_EQ(window.imgPalleteSelection->parentWidget(), window.imgVPRoad->parentWidget());
  EXPECT_TRUE(window.tsPLVillage->isAncestorOf(window.imgPalleteSelection));
  EXPECT_EQ(window.imgPalleteSelection->geometry().center(), window.imgVPRoad->geometry().center());

  EXPECT_EQ(window.tmrFirstRun->interval(), 100);
  EXPECT_FALSE(window.tmrFirstRun->isActive());
  EXPECT_EQ(window.tmrScroll->interval(), 20);
  // The scroll timer runs from construction, while the first-run timer waits to be started.
  EXPECT_TRUE(window.tmrScroll->isActive());
}

TEST(MainWindowLayout, StatusBarsHaveTheirPanels) {
  TfrmHoVEd window;
  const struct {
    PanelStatusBar* bar;
    QVector<int> widths;
  } bars[] = {{window.stbGUI, {100, 100, 120, 100, 50}}, {window.sbStatusBarScript, {100, 100, 200}}};
  for (const auto& b : bars) {
    ASSERT_EQ(b.bar->panelCount(), b.widths.size());
    for (int i = 0; i < b.widths.size(); ++i) EXPECT_EQ(b.bar->panel(i)->width(), b.widths[i]);
  }
  window.stbGUI->setPanelText(3, QStringLiteral("x.dat"));
  // Setting the text of a panel that does not exist, such as panel 9, is ignored, and reading it
  // gives an empty string.
  window.stbGUI->setPanelText(9, QStringLiteral("ignored"));
  EXPECT_EQ(window.stbGUI->panelText(3), QStringLiteral("x.dat"));
  EXPECT_EQ(window.stbGUI->panelText(9), QString());
}

TEST(MainWindowLayout, MenusCarryTheirShortcuts) {
  TfrmHoVEd window;
  const struct {
    QAction* action;
    const char* keys;
  } cases[] = {
      {window.mmiNewFile, "Ctrl+N"},         {window.mmiLoad, "Ctrl+O"},
      {window.mmiSave, "Ctrl+S"},            {window.mmiSaveAs, "Ctrl+Alt+S"},
      {window.mmiLoadNonEncoded, "Ctrl+Shift+O"}, {window.mmiSaveNonEncodedFile, "Ctrl+Shift+S"},
      {window.mmiEditLine, "Ctrl+E"},        {window.mmiUndo, ""},
      {window.mmiRedo, ""},                  {window.mmiCut, "Ctrl+X"},
      {window.mmiCopy, "Ctrl+C"},            {window.mmiPaste, "Ctrl+V"},
      {window.mmiSelectAll, "Ctrl+A"},       {window.mmiFind, "Ctrl+F"},
      {window.mmiFindNext, "F3"},            {window.mmiFindLast, "Shift+F3"},
      {window.mmiReplace, "Ctrl+R"},         {window.mmiHelpBtn, "F1"},
      {window.pmiProperties, "Return"},      {window.pmiMoveUp, "Alt+Q"},
      {window.MenuItem3, "Alt+A"},           {window.MenuItem5, "Ctrl+Ins"},
      {window.MenuItem4, "Del"},             {window.MenuItem6, "Ctrl+D"},
      {window.MenuItem7, "Ctrl+Return"},     {window.MenuItem8, "Ctrl+Alt+C"},
  };
  for (const auto& c : cases) {
    // PortableText gives a fixed spelling of each key sequence. An empty string, as for Undo and
    // Redo, means that item has no shortcut.
    EXPECT_EQ(c.action->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(c.keys))
        << c.action->objectName().toStdString();
  }
  EXPECT_TRUE(window.mmiEnglish->isChecked());
  EXPECT_EQ(window.pmSynEdit->defaultAction(), window.pmiEditLine);
  EXPECT_EQ(window.pmMap->actions(), (QList<QAction*>{window.mmiProperties, window.mmiDelete, window.mmiCycle}));
  EXPECT_EQ(window.pmTreeView->actions().size(), 8);
}

TEST(MainWindowLayout, PictureListsAreTheSharedOnes) {
  TfrmHoVEd window;
  const PictureLists& lists = PictureLists::instance();
  // The addresses are compared, so the window's members must be the singleton's own objects.
  EXPECT_EQ(&window.ilTiles0, &lists.ilTiles[0]);
  EXPECT_EQ(&window.ilTiles3, &lists.ilTiles[3]);
  EXPECT_EQ(&window.ilMiniMapTiles, &lists.ilMiniMapTiles);
  EXPECT_EQ(&window.ilMapObjects, &lists.ilMapObjects);
  EXPECT_EQ(&window.ilTrees, &lists.ilTrees);
  EXPECT_EQ(&window.imTreeView, &lists.imTreeView);
  EXPECT_EQ(&window.ilPM, &lists.ilPM);
}

TEST(MainWindowLayout, PalettePicturesShowTheirMapObjectsOnceTheirPageShows) {
  TfrmHoVEd window;
  window.resize(1000, 700);
  // The window is shown and each page made current, since a palette picture must show its map
  // object only once its page is visible.
  window.show();
  const struct {
    QWidget* page;
    PictureControl* picture;
    int mapObject;
  } cases[] = {
      {window.tsPLVillage, window.imgVPRoad, 28},
      {window.tsPLOther, window.imgAPClearUp10, 136},
      {window.tsPLUnits, window.imgUPUnits[0], 106},
  };
  window.pcMapItems->setCurrentWidget(window.tsPlacement);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture->objectName().toStdString());
    window.pcPlacment->setCurrentWidget(c.page);
    ASSERT_TRUE(c.picture->isVisible());
    // Each picture must match windowpictures::palettePicture for the listed map object.
    EXPECT_EQ(c.picture->pixmap().toImage(), windowpictures::palettePicture(c.mapObject).toImage());
  }
}

// The tree's header is hidden and measures nothing: the one column is as
// wide as its widest caption, and follows the captions as they change.
TEST(MainWindowLayout, TheTreeColumnIsAsWideAsItsWidestCaption) {
  TfrmHoVEd window;
  window.resize(1000, 700);
  window.show();
  window.pcMapItems->setCurrentWidget(window.tsTreeView);
  const QString captions[] = {QStringLiteral("Generic"),
                              QStringLiteral("Team 1 with a caption far wider than the panel it stands in")};
  auto* item = new QTreeWidgetItem(window.TreeView, QStringList{captions[0]});
  for (const QString& text : captions) {
    SCOPED_TRACE(text.toStdString());
    item->setText(0, text);
    // Processing events lets the column resize after the caption changes.
    QCoreApplication::processEvents();
    const int textWidth = window.TreeView->fontMetrics().horizontalAdvance(text);
    EXPECT_GE(window.TreeView->columnWidth(0), textWidth);
    // The column must be at least as wide as the text and less than 60 pixels wider. This holds
    // for both the short caption and the one far wider than the panel, so the column can neither
    // keep an old width nor stretch to the view.
    EXPECT_LT(window.TreeView->columnWidth(0), textWidth + 60);
  }
}

TEST(MainWindowLayout, GlobalWindowIsClearedWhenItGoes) {
  auto window = std::make_unique<TfrmHoVEd>();
  frmHoVEd = window.get();
  // Destroying the window must set frmHoVEd back to null, so the global never points at a deleted
  // window.
  window.reset();
  EXPECT_EQ(frmHoVEd, nullptr);
}

}  // namespace
