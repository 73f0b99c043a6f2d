#pragma once
// Runs one dialog component of the bridge over a value record.

#include "dialogs/uHoVObjectDialogs_components.h"

namespace bridgerun {

// True when the user confirmed the dialog; the record then holds the values
// the dialog stored.
template <class TDlg, class TRecord>
bool Execute(QWidget* Owner, THoVObjectType ObjectType, TRecord& Record) {
  TDlg dialog(Owner, ObjectType);
  dialog.Obj = &Record;
  return dialog.Execute();
}

// The values of an attack before anything is known of it: kind and target
// the first of their lists, twenty men, no groups, no counter, no range.
inline void NewAttack(THoVEditAIAttackObject& Record) {
  Record.AttackType = 0;
  Record.X = 1;
  Record.Y = 1;
  Record.Target = 0;
  Record.TotalAmount = 20;
  Record.Counter = 0;
  Record.Melee = 0;
  Record.Ranged = 0;
  Record.Mounted = 0;
  Record.AntiHorse = 0;
  Record.TakeAll = false;
  Record.Range = -1;
}

}  // namespace bridgerun
