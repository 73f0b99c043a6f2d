// The add road: a command's dialog with the defaults of a new command, and
// its line (or an AI attack's block) inserted below the caret line.

#include <QPlainTextEdit>
#include <QTextCursor>

#include "dialogs/uHoVObjectDialogs_bridge.h"
#include "dialogs/uHoVObjectDialogs_bridge_run.h"
#include "dialogs/uHoVObjectDialogs_convert.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/prompts.h"

namespace {

// Runs the dialog of TDlg over a record that Setup gives the defaults of a
// new command, and on OK inserts the record's line below the caret line.
template <class TDlg, class TRecord, class TSetup>
void AddThroughDialog(THoVEditBridge& Bridge, QWidget* Owner, THoVObjectType ObjectType, THovObjectMode Mode,
                      TSetup Setup) {
  TRecord record(ObjectType);
  record.SetMode(Mode);
  // Setup writes the defaults of a new command into the record after its mode is set, and the
  // dialog then opens with those values.
  Setup(record);
  // Only an OK inserts anything; a cancelled dialog leaves the script untouched. The inserted text
  // is the line the record makes from the values the dialog left in it.
  if (bridgerun::Execute<TDlg>(Owner, ObjectType, record)) Bridge.AddTextAtCurrent(record.GetText());
}

// A new command stands on the first tile; its lists start at their first
// entry, which is where a record's 0 puts them.
template <class TRecord>
void FirstTile(TRecord& R) {
  // Both coordinates start at 1, the first tile.
  R.SetX(1);
  R.SetY(1);
}
template <class TRecord>
void FirstEntry(TRecord&) {}

}  // namespace

void THoVEditBridge::DisplayEditXYForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  // This layout needs nothing beyond the first tile.
  AddThroughDialog<THoVEditXYDlg, THoVEditXYObject>(*this, host_.Owner, ObjectType, Mode, FirstTile<THoVEditXYObject>);
}

void THoVEditBridge::DisplayEditXYNumForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  AddThroughDialog<THoVEditXYNumDlg, THoVEditXYNumObject>(*this, host_.Owner, ObjectType, Mode,
                                                          [](THoVEditXYNumObject& r) {
                                                            // A new command of this layout starts at tile 1,1
                                                            // with a radius of 10.
                                                            r.X = 1;
                                                            r.Y = 1;
                                                            r.Radius = 10;
                                                          });
}

void THoVEditBridge::DisplayEditXYDirForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  AddThroughDialog<THoVEditXYDirDlg, THoVEditXYDirObject>(*this, host_.Owner, ObjectType, Mode,
                                                          [](THoVEditXYDirObject& r) {
                                                            r.X = 1;
                                                            r.Y = 1;
                                                            // Direction 0 is the first of the eight facings 0..7
                                                            // that the edit road accepts.
                                                            r.Direction = 0;
                                                          });
}

void THoVEditBridge::DisplayEditTroupForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  // The troop component leaves its order boxes off unless told otherwise.
  AddThroughDialog<THoVEditTroupDlg, THoVEditTroupObject>(*this, host_.Owner, ObjectType, Mode,
                                                          [](THoVEditTroupObject& r) {
                                                            r.X = 1;
                                                            r.Y = 1;
                                                            r.Direction = 0;
                                                            // One man in one row. TroopCode 0 is the first entry
                                                            // of the troop list, not a game code; the edit road
                                                            // turns game codes 14..29 into list positions before
                                                            // the dialog sees them.
                                                            r.Men = 1;
                                                            r.Rows = 1;
                                                            r.TroopCode = 0;
                                                          });
}

void THoVEditBridge::DisplayEditAIDefenceForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  AddThroughDialog<THoVEditAIDefenceDlg, THoVEditAIDefenceObject>(*this, host_.Owner, ObjectType, Mode,
                                                                  [](THoVEditAIDefenceObject& r) {
                                                                    r.X = 1;
                                                                    r.Y = 1;
                                                                    r.Direction = 0;
                                                                    // A new AI defence position has a radius of 5;
                                                                    // LineCode 0 and AITroopCode 0 pick the first entry
                                                                    // of their lists, as the edit road's list positions
                                                                    // do.
                                                                    r.Radius = 5;
                                                                    r.LineCode = 0;
                                                                    r.AITroopCode = 0;
                                                                  });
}

void THoVEditBridge::DisplayEditXYDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  AddThroughDialog<THoVEditXYDropDownDlg, THoVEditXYDropDownObject>(*this, host_.Owner, ObjectType, Mode,
                                                                    FirstTile<THoVEditXYDropDownObject>);
}

void THoVEditBridge::DisplayEditDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  AddThroughDialog<THoVEditDropDownDlg, THoVEditDropDownObject>(*this, host_.Owner, ObjectType, Mode,
                                                                FirstEntry<THoVEditDropDownObject>);
}

void THoVEditBridge::DisplayEditNumDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  AddThroughDialog<THoVEditNumDropDownDlg, THoVEditNumDropDownObject>(*this, host_.Owner, ObjectType, Mode,
                                                                      FirstEntry<THoVEditNumDropDownObject>);
}

void THoVEditBridge::DisplayEditNumDropDownDropDownForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  // A new goal is one to destroy; a new lost goal starts at the first status.
  AddThroughDialog<THoVEditNumDropDownDropDownDlg, THoVEditNumDropDownDropDownObject>(
      *this, host_.Owner, ObjectType, Mode, [](THoVEditNumDropDownDropDownObject& r) {
        // Only hvoGoal is changed here; any other kind of this layout keeps the record's own
        // status.
        if (r.ObjectType == hvoGoal) r.Status = 1;
      });
}

void THoVEditBridge::DisplayEditNumForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  AddThroughDialog<THoVEditNumDlg, THoVEditNumObject>(*this, host_.Owner, ObjectType, Mode,
                                                      FirstEntry<THoVEditNumObject>);
}

void THoVEditBridge::DisplayEditAIAttackForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  THoVEditAIAttackObject record(ObjectType);
  record.SetMode(Mode);
  // NewAttack gives the same defaults that the edit road starts from before it reads a block.
  bridgerun::NewAttack(record);
  if (!bridgerun::Execute<THoVEditAIAttackDlg>(host_.Owner, ObjectType, record)) return;
  // The block goes in as one undo step, in order below the caret line.
  QTextCursor group = BeginEdit();
  // The free number is taken once, before any line goes in, and every line of the block carries
  // it. Each AddTextAtCurrent leaves the caret on the line it inserted, so the next line lands
  // below it and the block keeps its order.
  for (const QString& line : record.GetLines(GetFreeAIAttackSlot())) AddTextAtCurrent(line);
  // Closing the block opened by BeginEdit joins all the inserted lines into one undo step.
  group.endEditBlock();
}

void THoVEditBridge::DisplayEditNoDlgForm(THoVObjectType ObjectType, THovObjectMode Mode) {
  if (Mode == hvmEdit) {
    // The title comes from the dialog texts only when they are loaded and the kind indexes them;
    // otherwise the message names no command.
    const QString title = DialogText && ObjectType >= 0 && ObjectType < THoVObjectTypeCount
                              ? DialogText->ObjectInfo[std::size_t(ObjectType)].Title
                              : QString();
    prompts::information(QString(), rsnoparamsstart + title + rsnoparamsend);
    return;
  }
  // Reveal All is written as the keyword with 255. EditLineXYNumDlg reads that 255 back and sends
  // the edit here.
  if (ObjectType == hvoClearAll) {
    AddTextAtCurrent(QLatin1Char('!') + CommandKeyword(ObjectType) + QStringLiteral(" 255"));
  } else {
    // Every other kind without parameters is its bare keyword.
    AddTextAtCurrent(QLatin1Char('!') + CommandKeyword(ObjectType));
  }
}

void THoVEditBridge::AddCommand(THoVObjectType ObjectType) {
  // Reveal All shares "!CLEAR_UP" with a number layout but needs no dialog.
  if (ObjectType == hvoClearAll || ObjectType == hvoTroupFood) {
    DisplayEditNoDlgForm(ObjectType, hvmAdd);
    return;
  }
  // Kinds outside the table add nothing; this guard also keeps the CommandFixed lookup in bounds.
  if (ObjectType < 0 || ObjectType >= THoVObjectTypeCount) return;
  switch (CommandFixed[std::size_t(ObjectType)].Layout) {
    case hovEditXY:
      DisplayEditXYForm(ObjectType, hvmAdd);
      break;
    case hovEditXYNum:
      DisplayEditXYNumForm(ObjectType, hvmAdd);
      break;
    case hovEditXYDir:
      DisplayEditXYDirForm(ObjectType, hvmAdd);
      break;
    case hovEditTroup:
      DisplayEditTroupForm(ObjectType, hvmAdd);
      break;
    case hovEditAIDefence:
      DisplayEditAIDefenceForm(ObjectType, hvmAdd);
      break;
    case hovEditAIAttack:
      DisplayEditAIAttackForm(ObjectType, hvmAdd);
      break;
    case hovEditXYDropDown:
      DisplayEditXYDropDownForm(ObjectType, hvmAdd);
      break;
    case hovEditDropDown:
      DisplayEditDropDownForm(ObjectType, hvmAdd);
      break;
    case hovEditNumDropDown:
      DisplayEditNumDropDownForm(ObjectType, hvmAdd);
      break;
    case hovEditNumDropDownDropDown:
      DisplayEditNumDropDownDropDownForm(ObjectType, hvmAdd);
      break;
    case hovEditNum:
      DisplayEditNumForm(ObjectType, hvmAdd);
      break;
    case hovEditNoDlg:
      DisplayEditNoDlgForm(ObjectType, hvmAdd);
      break;
    // These layouts have no add dialog; buildings are edited only from the mission tree, by
    // EditLineBuildingDlg.
    case hovEditNull:
    case hovEditBuilding:
      break;
  }
}
