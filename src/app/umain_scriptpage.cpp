// The Script page of the main window: eight pages of command buttons above
// the script editor, and the status bar.

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/umain.h"
#include "platform/framepieces.h"
#include "app/umain_synedit.h"
#include "platform/panelstatusbar.h"

// Builds the Script page as one vertical stack: a tab widget of eight command pages made from a
// table, the script editor with its highlighter and context menu, and a status bar. The table
// holds the addresses of the window's page and button members, so the loop both creates each
// widget and stores it there; those members are unset until this runs. Tabs and buttons get only
// object names here, no visible text.
QWidget* TfrmHoVEd::CreateScriptPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsScript"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 3, 0);
  layout->setSpacing(2);

  pcMissionEditor = new QTabWidget(page);
  PaintFrameInPieces(pcMissionEditor);
  pcMissionEditor->setObjectName(QStringLiteral("pcMissionEditor"));
  // A fixed vertical policy keeps the command tabs at their size hint, so all extra height goes to
  // the editor, added with stretch 1.
  pcMissionEditor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  // Holds the address of the member to fill, so one loop can create every button and assign it.
  struct Button {
    QPushButton** button;
    const char* name;
  };
  struct Page {
    QWidget** page;
    const char* name;
    std::vector<Button> buttons;  // left to right
  };
  // Table order is tab order, and each list runs left to right; each name becomes the widget's
  // object name.
  const std::vector<Page> pages = {
      {&tsMission, "tsMission",
       {{&btnClearUp, "btnClearUp"}, {&btnCentreScreen, "btnCentreScreen"}, {&btnAddGoal, "btnAddGoal"},
        {&btnAddLostGoal, "btnAddLostGoal"}, {&btnDisplayMessage, "btnDisplayMessage"},
        {&btnAllFighting, "btnAllFighting"}, {&btnClearAll, "btnClearAll"}}},
      {&tsTeams, "tsTeams",
       {{&btnMaxTeams, "btnMaxTeams"}, {&btnCurTeam, "btnCurTeam"}, {&btnEnableTeam, "btnEnableTeam"},
        {&btnTeamColor, "btnTeamColor"}, {&btnTeamMiniColor, "btnTeamMiniColor"}, {&btnAllied, "btnAllied"},
        {&btnAITeam, "btnAITeam"}, {&btnHumanTeam, "btnHumanTeam"}}},
      {&tsVillage, "tsVillage",
       {{&btnAddBuilding, "btnAddBuilding"}, {&btnBuildingDamage, "btnBuildingDamage"}, {&btnRoad, "btnRoad"},
        {&btnField, "btnField"}, {&btnWineField, "btnWineField"}, {&btnBlockBuilding, "btnBlockBuilding"},
        {&btnAllowBuilding, "btnAllowBuilding"}, {&btnAllowAllBuildings, "btnAllowAllBuildings"}}},
      {&tsTroops, "tsTroops",
       {{&btnAddGruop, "btnAddGruop"}, {&btnMoveGroup, "btnMoveGroup"}, {&btnGroupAttack, "btnGroupAttack"},
        {&btnTroopCondition, "btnTroopCondition"}}},
      {&tsUnits, "tsUnits",
       {{&btnAddUnitByStorehouse, "btnAddUnitByStorehouse"}, {&btnAddUnit, "btnAddUnit"},
        {&btnAddAnimal, "btnAddAnimal"}}},
      {&tsWares, "tsWares",
       {{&btnAddWares, "btnAddWares"}, {&btnAddWaresToSecond, "btnAddWaresToSecond"},
        {&btnAddWaresToAll, "btnAddWaresToAll"}, {&btnAddWeapons, "btnAddWeapons"}}},
      {&tsAI, "tsAI",
       {{&btnAINoBuild, "btnAINoBuild"}, {&btnAIStartPosition, "btnAIStartPosition"},
        {&btnAIRecrutCounter, "btnAIRecrutCounter"}, {&btnAIMaxRecruts, "btnAIMaxRecruts"},
        {&btnAIMaxSerfs, "btnAIMaxSerfs"}, {&btnAIMaxLabours, "btnAIMaxLabours"},
        {&btnAIMaxTroups, "btnAIMaxTroups"}, {&btnAITownDefence, "btnAITownDefence"}}},
      {&tsAIMilitary, "tsAIMilitary",
       {{&btnAIMDefence, "btnAIMDefence"}, {&btnAIMTroupParams, "btnAIMTroupParams"},
        {&btnAIMAttack, "btnAIMAttack"}, {&btnAIAggressiveness, "btnAIAggressiveness"}}},
  };
  for (const Page& p : pages) {
    auto* tab = new QWidget;
    tab->setObjectName(QString::fromLatin1(p.name));
    auto* row = new QHBoxLayout(tab);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(3);
    for (const Button& b : p.buttons) {
      auto* button = new QPushButton(tab);
      button->setObjectName(QString::fromLatin1(b.name));
      // Only the height is fixed at 25 pixels; the row layout decides the width.
      button->setFixedHeight(25);
      row->addWidget(button);
      *b.button = button;
    }
    // The trailing stretch packs the buttons against the left edge instead of spreading them
    // across the row.
    row->addStretch(1);
    pcMissionEditor->addTab(tab, QString());
    *p.page = tab;
  }
  layout->addWidget(pcMissionEditor);

  SynEdit = new TSynEdit(page);
  SynEdit->setObjectName(QStringLiteral("SynEdit"));
  // Parented to the editor, the highlighter is deleted with it; it colours the editor's own
  // document.
  SynHighliter = new TSynAnySyn(SynEdit);
  SynHighliter->setDocument(SynEdit->document());
  SynHighliter->setObjectName(QStringLiteral("SynHighliter"));
  SynEdit->setContextMenuPolicy(Qt::CustomContextMenu);
  // The lambda reads pmSynEdit at click time, so that menu only needs to exist by the first
  // right-click; the viewport position is mapped to screen coordinates for popup.
  connect(SynEdit, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pmSynEdit->popup(SynEdit->viewport()->mapToGlobal(at)); });
  layout->addWidget(SynEdit, 1);

  // Three panels of 100, 100 and 200 pixels; panel 0 is where start-up writes the caret's line and
  // column.
  sbStatusBarScript = new PanelStatusBar({100, 100, 200}, page);
  sbStatusBarScript->setObjectName(QStringLiteral("sbStatusBarScript"));
  layout->addWidget(sbStatusBarScript);
  return page;
}
