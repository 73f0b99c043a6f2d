#pragma once
// Adding and editing script commands through the command dialogs.
//
// The add road opens a command's dialog with defaults and inserts the
// command's line below the script editor's caret line. The edit road reads
// the caret line (or a whole AI attack block), checks its parameters,
// opens the same dialog filled from them and writes the regenerated line
// back. The object road fills the same dialogs from a mission object and,
// on OK, writes the values back into it and sets its Confirmed flag.
//
// Every text change is one undo step of the editor and marks the document
// modified. Bad parameters get one warning and change nothing.

#include <QString>
#include <QStringList>
#include <functional>

#include "mission/hovtypes.h"

class QPlainTextEdit;
class QTextCursor;
class QWidget;
class TGenericMissionObject;

// What the bridge needs of the window it serves.
struct THoVBridgeHost {
  QPlainTextEdit* Editor = nullptr;  // the script editor
  QWidget* Owner = nullptr;          // the dialogs are centred on its window
  // Marks the document saved (true) or modified (false).
  std::function<void(bool)> SetFileHasSaved;
  // Runs the map-file dialog starting from MapFile; true, with MapFile set
  // to the chosen path, when the user pressed OK.
  std::function<bool(QString& MapFile)> EditMapFile;
};

class THoVEditBridge {
 public:
  explicit THoVEditBridge(THoVBridgeHost Host);

  // ---- Text routines ----
  // The text of S before the first Sub; empty when there is none, when S
  // begins with Sub, or when Sub stands only at the very end of S.
  static QString LeftStrTo(const QString& S, const QString& Sub);
  // The blank-separated words of S, each trimmed of control characters.
  static QStringList GetParams(const QString& S);
  // The kind whose "!" + keyword equals Command exactly; of several, the
  // last. "!SET_AI_ATTACK" and "!COPY_AI_ATTACK" are AI attacks; hvoNull
  // when nothing matches.
  static THoVObjectType ReturnTypeFromCommand(const QString& Command);

  // ---- Editor operations ----
  // Inserts S as a new line below the caret line (as the only line of an
  // empty script) and moves the caret onto it.
  void AddTextAtCurrent(const QString& S);
  // Replaces the caret line by S.
  void ReplaceTextAtCurrent(const QString& S);
  // True when no "!COPY_AI_ATTACK" line of the script carries Index,
  // compared as text ("04" does not take 4).
  bool AIAttackSlotFree(int Index) const;
  // The lowest free attack number below 1000; 1000 after an error box
  // when every one is taken.
  int GetFreeAIAttackSlot() const;

  // ---- Add road: the dialog of a layout with the defaults of a new command ----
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
  // Commands without parameters: added at once; editing one only says
  // that there is no dialogue.
  void DisplayEditNoDlgForm(THoVObjectType ObjectType, THovObjectMode Mode);
  // What a command button of the Script page does for its kind.
  void AddCommand(THoVObjectType ObjectType);

  // ---- Edit road ----
  // Edits the command on the caret line.
  void EditCurrentLine();

  // One operation per layout. With FromObject false they edit the caret
  // line from Params (the words after its keyword) and Obj is unused; with
  // FromObject true they edit Obj and Params is unused. They return Obj.
  TGenericMissionObject* EditLineXYDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                       TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineXYDropDownDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                               TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineBuildingDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                             TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineDropDownDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                             TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineNumDropDownDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                                TGenericMissionObject* Obj);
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
  TGenericMissionObject* EditLineAIDefenceDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                              TGenericMissionObject* Obj);
  TGenericMissionObject* EditLineAIAttackDlg(THoVObjectType ObjectType, const QStringList& Params, bool FromObject,
                                             TGenericMissionObject* Obj);
  // Script lines only.
  void EditLineXYDirDlg(THoVObjectType ObjectType, const QStringList& Params);

 private:
  // The caret line being edited: what surrounds the command that the
  // regenerated line replaces.
  struct TLineEdit {
    QString Indentation;  // the text before the command's "!"
    QString Command;      // the command as written, for messages
    QString Rest;         // a second command on the same line, kept below
  };

  // Opens one undo step of the editor with a cursor at the caret, so that
  // undoing it brings the caret back there; the caller ends it.
  QTextCursor BeginEdit() const;
  // Writes the regenerated caret line, with the edited line's indentation
  // and any second command it carried, as one undo step.
  void RewriteCaretLine(const QString& S);
  // What follows a dialog: a confirmed line edit rewrites the caret line
  // with Line; a confirmed object edit confirms Obj and returns true, for
  // the caller to copy the record's values into it.
  bool TakeResult(bool Confirmed, bool FromObject, const QString& Line, TGenericMissionObject* Obj);
  // The command text that messages quote.
  QString CommandForMessages(THoVObjectType ObjectType, const QStringList& Params) const;
  void MarkModified();

  THoVBridgeHost host_;
  TLineEdit line_;
};
