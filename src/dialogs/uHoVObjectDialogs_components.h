#pragma once
// The dialog components: the non-visual side of the command dialogs. A
// caller creates the component for a command kind, gives it a value record
// in Obj and calls Execute, which builds the form of the layout, fills it
// from the record, runs it through prompts::current().runModal and, on OK
// only, stores the user's values back. Execute returns true on OK; any other
// way out leaves the record as it was. The form exists only inside Execute.

#include <QObject>
#include <functional>
#include <memory>

#include "dialogs/uHoVObjectDialogs_forms.h"
#include "dialogs/uHoVObjectDialogs_records.h"

class QWidget;

// The screen's resolution in pixels per inch, as Execute sees it. Tests
// install their own to cover both placements; nullptr puts back the real
// screen's. Returns what was installed before.
using TScreenPixelsPerInch = std::function<int()>;
TScreenPixelsPerInch SetScreenPixelsPerInch(TScreenPixelsPerInch Source);

class THoVBaseDlg : public QObject {
  Q_OBJECT
 public:
  // AOwner is the window the forms centre on (the main window).
  explicit THoVBaseDlg(QWidget* AOwner);
  ~THoVBaseDlg() override;

  virtual bool Execute() = 0;

 signals:
  void OnChange();
  void OnDisplayChange();

 protected:
  QWidget* OwnerWidget() const { return FOwner; }
  // On a screen that is not 96 pixels per inch, the form gets the dialog
  // font again and is centred on the screen instead of the main window.
  static void PlaceForm(QWidget& Form);
  // The form's caption: the mode's word and the record kind's title.
  static void SetCaption(QWidget& Form, const THoVBaseObject& Obj);
  // True when the form was closed with OK.
  static bool RunModal(QDialog& Form);

 private:
  QWidget* FOwner;
};

// Execute for every layout: TForm is built for ObjectType, Fill and the
// layout's additions run, the form is shown modally, and Store runs on OK.
// The form is freed on every way out, also when one of the steps throws;
// the exception then goes on to the caller. Without a record there is
// nothing to edit: Execute shows nothing and returns false.
template <class TForm, class TObject>
class THoVDlgOf : public THoVBaseDlg {
 public:
  THoVDlgOf(QWidget* AOwner, THoVObjectType AObjectType) : THoVBaseDlg(AOwner), ObjectType(AObjectType) {}

  TForm* Form = nullptr;
  TObject* Obj = nullptr;  // the caller's; never created or freed here
  THoVObjectType ObjectType;

  bool Execute() override {
    if (!Obj) return false;
    std::unique_ptr<TForm> form(new TForm(OwnerWidget(), ObjectType));
    Form = form.get();
    struct ClearForm {
      TForm*& Field;
      ~ClearForm() { Field = nullptr; }
    } clear{Form};
    PlaceForm(*form);
    SetCaption(*form, *Obj);
    Fill();
    Additions();
    if (!RunModal(*form)) return false;
    Store();
    return true;
  }

 protected:
  virtual void Fill() = 0;
  virtual void Additions() {}
  virtual void Store() = 0;
};

class THoVEditXYDlg : public THoVDlgOf<THoVEditXYDlgForm, THoVEditXYObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditXYDropDownDlg : public THoVDlgOf<THoVEditXYDropDownDlgForm, THoVEditXYDropDownObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditBuildingDlg : public THoVDlgOf<THoVEditBuildingForm, THoVEditBuildingObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditDropDownDlg : public THoVDlgOf<THoVEditDropDownDlgForm, THoVEditDropDownObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditNumDropDownDlg : public THoVDlgOf<THoVEditNumDropDownDlgForm, THoVEditNumDropDownObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditColorDlg : public THoVDlgOf<THoVEditColorDlgForm, THoVEditColorObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Additions() override;
  void Store() override;
};

class THoVEditNumDlg : public THoVDlgOf<THoVEditNumDlgForm, THoVEditNumObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditNumDropDownDropDownDlg
    : public THoVDlgOf<THoVEditNumDropDownDropDownDlgForm, THoVEditNumDropDownDropDownObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditXYNumDlg : public THoVDlgOf<THoVEditXYNumDlgForm, THoVEditXYNumObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditXYDirDlg : public THoVDlgOf<THoVEditXYDirDlgForm, THoVEditXYDirObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditTroupDlg : public THoVDlgOf<THoVEditTroupDlgForm, THoVEditTroupObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

  // Whether the order boxes may be used: only for a troop group of the
  // mission tree, since a script line's group has no orders.
  bool AllowOrders = false;

 protected:
  void Fill() override;
  void Additions() override;
  void Store() override;
};

class THoVEditAIDefenceDlg : public THoVDlgOf<THoVEditAIDefenceDlgForm, THoVEditAIDefenceObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};

class THoVEditAIAttackDlg : public THoVDlgOf<THoVEditAIAttackDlgForm, THoVEditAIAttackObject> {
 public:
  using THoVDlgOf::THoVDlgOf;

 protected:
  void Fill() override;
  void Store() override;
};
