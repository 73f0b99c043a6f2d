// Whether every text of the command dialogs and of the new-mission window
// is shown whole: each is measured against its control in the control's
// own font, in every kind and mode a component builds the form for and in
// every state a list, a check box or a button puts the open form in.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <functional>
#include <map>
#include <set>

#include "app/startup_fixture.h"
#include "app/uEditMapFile.h"
#include "app/unewfile.h"
#include "dialogs/uHoVObjectDialogs_components.h"
#include "mission/udialogtext.h"
#include "mission/ustrings.h"
#include "platform/elidingcombobox.h"
#include "platform/messagelabel.h"
#include "platform/scriptedprompts.h"
#include "script/umissionread.h"
#include "support/dialogcontrols.h"
#include "support/englishvocabulary.h"
#include "support/gamefolders.h"

namespace {

// Every text found cut, once for each form, control and text, naming the
// window it was first seen in; and the windows measured.
struct TCuts {
  std::map<QString, QString> Found;
  std::set<QString> Windows;
};

QString Shown(const QString& Text) {
  QString shown = Text;
  shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  return shown;
}

// One of the window's own controls (not the parts Qt builds a spin or a
// list of), shown in the window's current state.
bool OwnControl(const QWidget& Window, const QWidget& W) {
  return W.isVisibleTo(&Window) && !W.objectName().isEmpty() && !W.objectName().startsWith(QLatin1String("qt_"));
}

QStyleOptionButton ButtonOption(const QAbstractButton& Button) {
  QStyleOptionButton option;
  option.initFrom(&Button);
  option.text = Button.text();
  option.icon = Button.icon();
  option.iconSize = Button.iconSize();
  return option;
}

// The room a label's text takes, in the label's coordinates: laid out with
// the flags QLabel draws plain text with.
QRect LabelText(const QLabel& Label) {
  // A message label lays its text out itself.
  if (const auto* message = qobject_cast<const MessageLabel*>(&Label)) return message->textRect(Label.contentsRect());
  const int flags = int(Label.alignment()) | (Label.wordWrap() ? int(Qt::TextWordWrap) : 0);
  return QFontMetrics(Label.font()).boundingRect(Label.contentsRect(), flags, Label.text());
}

// What a control draws, in its parent's coordinates and within its own box:
// a label's text, a check box's or radio button's indicator and text, any
// other control's whole box.
QRect Drawn(const QWidget& W) {
  QRect drawn(QPoint(0, 0), W.size());
  if (const auto* label = qobject_cast<const QLabel*>(&W)) {
    drawn = label->text().isEmpty() ? QRect() : LabelText(*label);
  } else if (qobject_cast<const QCheckBox*>(&W) || qobject_cast<const QRadioButton*>(&W)) {
    const QStyleOptionButton option = ButtonOption(static_cast<const QAbstractButton&>(W));
    const auto element =
        qobject_cast<const QCheckBox*>(&W) ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
    drawn = W.style()->subElementRect(element, &option, &W);
  }
  return (drawn & W.rect()).translated(W.pos());
}

QString RectText(const QRect& R) {
  return QStringLiteral("(%1, %2, %3, %4)").arg(R.left()).arg(R.top()).arg(R.width()).arg(R.height());
}

QString TextOf(const QWidget& W) {
  if (const auto* label = qobject_cast<const QLabel*>(&W)) return label->text();
  if (qobject_cast<const QCheckBox*>(&W) || qobject_cast<const QRadioButton*>(&W))
    return static_cast<const QAbstractButton&>(W).text();
  return QString();
}

void Measure(const QWidget& Window, TCuts& Cuts) {
  Cuts.Windows.insert(Window.objectName());
  const QString where = Window.objectName() + QStringLiteral(" \"") + Window.windowTitle() + QLatin1Char('"');
  // Key names what is cut and by what, the message also how far.
  const auto cut = [&](const QWidget& W, const QString& Text, const QString& Key, const QString& How) {
    Cuts.Found.try_emplace(Window.objectName() + QLatin1Char(' ') + W.objectName() + QLatin1Char(' ') + Text + Key,
                     QStringLiteral("%1, %2: \"%3\" %4").arg(where, W.objectName(), Shown(Text), How));
  };
  QList<const QWidget*> controls;
  for (const QWidget* w : Window.findChildren<QWidget*>()) {
    if (OwnControl(Window, *w)) controls << w;
  }
  for (const QWidget* w : controls) {
    const QFontMetrics fm(w->font());
    const auto check = [&](const QString& Text, QSize Need, QSize Room) {
      if (Text.isEmpty() || (Need.width() <= Room.width() && Need.height() <= Room.height())) return;
      cut(*w, Text, QString(),
          QStringLiteral("needs %1 x %2, has %3 x %4").arg(Need.width()).arg(Need.height()).arg(Room.width()).arg(
              Room.height()));
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      check(label->text(), LabelText(*label).size(), label->contentsRect().size());
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
      // Qt's own measure: indicator, spacing and text.
      check(TextOf(*w), w->sizeHint(), w->size());
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      const QStyleOptionButton option = ButtonOption(*button);
      const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      QString text = button->text();
      text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      check(text, QSize(fm.horizontalAdvance(text) + icon, fm.height()), room.size());
    } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
      // The chosen row is drawn in the edit field, a pixel in from each side.
      QStyleOptionComboBox option;
      option.initFrom(list);
      option.editable = list->isEditable();
      option.frame = list->hasFrame();
      const QSize room =
          list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).size() -
          QSize(2, 0);
      QStringList rows;
      for (int i = 0; i < list->count(); ++i) rows << list->itemText(i);
      if (list->currentIndex() < 0) rows << list->placeholderText();
      // A list that cuts its chosen row with "…" shows what it cuts whole
      // in its tooltip; that is all it shows.
      if (const auto* eliding = qobject_cast<const ElidingComboBox*>(list)) {
        const QString shown = eliding->shownText();
        const QString whole = eliding->currentText();
        if (shown != whole && (!shown.endsWith(QChar(0x2026)) || eliding->toolTip() != whole)) {
          cut(*w, whole, QStringLiteral("elided"),
              QStringLiteral("shows \"%1\" with the tooltip \"%2\"").arg(shown, eliding->toolTip()));
        }
        rows = QStringList{shown};
      }
      for (const QString& row : rows) check(row, QSize(fm.horizontalAdvance(row), fm.height()), room);
    }
    // A text that runs out of the window, that another control draws over,
    // or that draws over another control, is not whole either.
    const QString text = TextOf(*w);
    if (text.isEmpty()) continue;
    const QRect room = w->parentWidget()->rect();
    if (!room.contains(Drawn(*w))) {
      cut(*w, text, QStringLiteral("out"),
          QStringLiteral("at %1 runs out of %2").arg(RectText(Drawn(*w)), RectText(room)));
    }
    for (const QWidget* other : controls) {
      if (other == w || other->parentWidget() != w->parentWidget()) continue;
      const QRect mine = Drawn(*w);
      const QRect theirs = Drawn(*other);
      if (!mine.intersects(theirs)) continue;
      cut(*w, text, other->objectName(),
          QStringLiteral("at %1 meets %2 at %3").arg(RectText(mine), other->objectName(), RectText(theirs)));
    }
  }
}

// The open window as it comes, and then each state one switch puts it in:
// each row of each list picked, each check box and each button other than
// Closers pressed (and pressed again, or the row put back, afterwards).
void WalkStates(QDialog& Window, const QList<QAbstractButton*>& Closers, TCuts& Cuts) {
  Measure(Window, Cuts);
  for (QComboBox* list : Window.findChildren<QComboBox*>()) {
    if (!list->isVisibleTo(&Window) || !list->isEnabled()) continue;
    const int kept = list->currentIndex();
    for (int row = 0; row < list->count(); ++row) {
      dialogcontrols::Pick(*list, row);
      Measure(Window, Cuts);
    }
    list->setCurrentIndex(kept);
    if (kept >= 0) emit list->activated(kept);
  }
  for (QAbstractButton* button : Window.findChildren<QAbstractButton*>()) {
    if (Closers.contains(button) || qobject_cast<QRadioButton*>(button)) continue;
    if (!button->isVisibleTo(&Window) || !button->isEnabled()) continue;
    button->click();
    Measure(Window, Cuts);
    button->click();
  }
}

class DialogTextsShownWhole : public ::testing::Test {
 protected:
  // Runs a dialog component over a record of Kind in Mode; Prepare may set
  // the record and the component before it runs.
  template <class TDlg, class TRecord>
  void Run(THoVObjectType Kind, THovObjectMode Mode, std::function<void(TDlg&, TRecord&)> Prepare = {}) {
    TRecord record(Kind);
    record.SetMode(Mode);
    TDlg dlg(&owner, Kind);
    dlg.Obj = &record;
    if (Prepare) Prepare(dlg, record);
    prompts.onModal([this](QDialog& form) {
      auto& frame = static_cast<THoVBaseDlgForm&>(form);
      WalkStates(form, {frame.btnOK, frame.btnCancel}, cuts);
      return int(QDialog::Rejected);
    });
    dlg.Execute();
  }

  // The component of the kind's own layout, as a script line or a new
  // command opens it.
  void RunLayout(THoVObjectType Kind, THovObjectMode Mode) {
    switch (CommandFixed[std::size_t(Kind)].Layout) {
      case hovEditXY: return Run<THoVEditXYDlg, THoVEditXYObject>(Kind, Mode);
      case hovEditXYDropDown: return Run<THoVEditXYDropDownDlg, THoVEditXYDropDownObject>(Kind, Mode);
      case hovEditDropDown: return Run<THoVEditDropDownDlg, THoVEditDropDownObject>(Kind, Mode);
      case hovEditNumDropDown: return Run<THoVEditNumDropDownDlg, THoVEditNumDropDownObject>(Kind, Mode);
      case hovEditNum: return Run<THoVEditNumDlg, THoVEditNumObject>(Kind, Mode);
      case hovEditNumDropDownDropDown:
        return Run<THoVEditNumDropDownDropDownDlg, THoVEditNumDropDownDropDownObject>(Kind, Mode);
      case hovEditXYNum: return Run<THoVEditXYNumDlg, THoVEditXYNumObject>(Kind, Mode);
      case hovEditXYDir: return Run<THoVEditXYDirDlg, THoVEditXYDirObject>(Kind, Mode);
      case hovEditTroup: return Run<THoVEditTroupDlg, THoVEditTroupObject>(Kind, Mode);
      case hovEditAIDefence: return Run<THoVEditAIDefenceDlg, THoVEditAIDefenceObject>(Kind, Mode);
      case hovEditAIAttack: return Run<THoVEditAIAttackDlg, THoVEditAIAttackObject>(Kind, Mode);
      case hovEditNull:
      case hovEditNoDlg:
      case hovEditBuilding: return;
    }
  }

  EnglishVocabulary english;
  prompts::ScriptedPrompts prompts;
  QWidget owner;
  TCuts cuts;
};

}  // namespace

TEST_F(DialogTextsShownWhole, EveryTextOfEveryFormKindAndStateFitsItsControl) {
  for (int kind = 0; kind < THoVObjectTypeCount; ++kind) {
    for (THovObjectMode mode : {hvmAdd, hvmEdit}) RunLayout(THoVObjectType(kind), mode);
  }
  // What the mission tree opens besides the kinds' own layouts, and the
  // states only a record or the component's setting bring.
  Run<THoVEditBuildingDlg, THoVEditBuildingObject>(hvoBuilding, hvmEdit);
  Run<THoVEditXYDlg, THoVEditXYObject>(hvoDefenceFormation, hvmEdit);
  Run<THoVEditNumDropDownDlg, THoVEditNumDropDownObject>(hvoMiniMapColor, hvmEdit);
  Run<THoVEditColorDlg, THoVEditColorObject>(hvoTeamColor, hvmEdit);
  for (THoVObjectType colour : {hvoMiniMapColor, hvoTeamColor}) {
    Run<THoVEditDropDownDlg, THoVEditDropDownObject>(
        colour, hvmEdit, [](THoVEditDropDownDlg&, THoVEditDropDownObject& r) { r.Code = hvcUnknown; });
  }
  Run<THoVEditTroupDlg, THoVEditTroupObject>(hvoTroups, hvmEdit, [](THoVEditTroupDlg& d, THoVEditTroupObject& r) {
    d.AllowOrders = true;
    r.MoveX = r.MoveY = r.AttackX = r.AttackY = 5;
  });
  Run<THoVEditAIAttackDlg, THoVEditAIAttackObject>(
      hvoAIAttack, hvmEdit, [](THoVEditAIAttackDlg&, THoVEditAIAttackObject& r) { r.TakeAll = true; });

  // The one-line text box as the tree's comment asks with it.
  {
    THoVEditCommentDlgForm comment(&owner);
    comment.setWindowTitle(rssetcomment);
    comment.lblPrompt->setText(rspleasesetcomment);
    WalkStates(comment, {comment.btnOK, comment.btnCancel}, cuts);
  }

  // The new-mission window, also with the error of a map chosen outside the
  // game folder.
  {
    GameFolders folders;
    TfrmNewFile newFile;
    newFile.HoVDir = folders.game;
    prompts.choosePath(folders.game + QStringLiteral("2/elsewhere.map"));
    WalkStates(newFile, {newFile.btnOk, newFile.btnCancel}, cuts);
    EXPECT_EQ(newFile.lblErrorMessage->text(), rsinvalidfile);
  }

  // The fourteen forms and the new-mission window.
  EXPECT_EQ(cuts.Windows.size(), 15u);
  for (const auto& cut : cuts.Found) ADD_FAILURE() << cut.second.toStdString();
  EXPECT_TRUE(cuts.Found.empty()) << cuts.Found.size() << " texts are cut";
}

// The refusal of a map name the script cannot hold, in both windows that
// refuse one: a long path with no blank to break at, a non-Latin name, and
// one too long for the message's room.
TEST_F(DialogTextsShownWhole, TheMapNameRefusalsShowWholeInBothWindows) {
  GameFolders folders;
  const QString maps = QStringLiteral("data\\mission\\sMaps\\");
  const QStringList paths = {
      maps + QStringLiteral("\u043a\u0430\u0440\u0442\u0430_\u0434\u043b\u0438\u043d\u043d\u043e\u0435_"
                            "\u0438\u043c\u044f.map"),
      maps + QStringLiteral("a_long_map_name_without_any_blank_that_goes_on_and_on_and_on!.map"),
      maps + QString(150, QChar(0x0436)) + QStringLiteral(".map"),
      maps + QStringLiteral("my map.map"),
  };
  const auto refuse = [&](auto& Window, const QString& Path) {
    Window.HoVDir = folders.game;
    Window.edtMapFile->setText(Path);
    Window.btnOk->click();
    EXPECT_EQ(Window.lblErrorMessage->text(), missionread::MapPathRefusal(Path)) << Path.toStdString();
    EXPECT_FALSE(Window.lblErrorMessage->text().isEmpty()) << Path.toStdString();
    Measure(Window, cuts);
  };
  for (const QString& path : paths) {
    TfrmNewFile newFile;
    refuse(newFile, path);
    TfrmEditMap editMap;
    refuse(editMap, path);
  }
  // The new-mission window is its own size again once the message goes.
  TfrmNewFile newFile;
  refuse(newFile, paths[2]);
  EXPECT_GT(newFile.height(), 247);
  newFile.edtMapFile->setText(QStringLiteral("vale.map"));
  EXPECT_EQ(newFile.size(), QSize(385, 247));
  EXPECT_EQ(newFile.btnOk->y(), 214);

  EXPECT_EQ(cuts.Windows.size(), 2u);
  for (const auto& cut : cuts.Found) ADD_FAILURE() << cut.second.toStdString();
  EXPECT_TRUE(cuts.Found.empty()) << cuts.Found.size() << " texts are cut";
}

TEST(DialogTextColours, ADisabledLabelShowsTheDisabledTextColour) {
  EnglishVocabulary english;
  // Both forms start with the labels of their orders, counter and custom
  // target disabled.
  THoVEditTroupDlgForm troop(nullptr, hvoTroups);
  THoVEditAIAttackDlgForm attack(nullptr, hvoAIAttack);
  int disabled = 0;
  for (const QDialog* form : {static_cast<QDialog*>(&troop), static_cast<QDialog*>(&attack)}) {
    for (QLabel* label : form->findChildren<QLabel*>()) {
      if (label->isEnabled()) continue;
      ++disabled;
      SCOPED_TRACE(label->objectName().toStdString());
      const QPalette& palette = label->palette();
      EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
      EXPECT_NE(palette.color(QPalette::Disabled, QPalette::WindowText),
                palette.color(QPalette::Active, QPalette::WindowText));
      // And what is drawn differs.
      const QImage off = label->grab().toImage();
      label->setEnabled(true);
      const QImage on = label->grab().toImage();
      label->setEnabled(false);
      EXPECT_TRUE(off != on) << "drawn alike enabled and disabled";
    }
  }
  EXPECT_GE(disabled, 8);
}

// The main window's left panel, at its default width and at the narrowest
// the Options page allows, on each of its pages and palette pages, for a
// multiplayer mission in every section and a single-player one: every
// label, check box and selector shows its whole current text, or a selector
// that cannot be widened shows it cut with "…" and whole in its tooltip.
TEST(LeftPanelTextsShownWhole, AtTheDefaultAndTheNarrowestPanelWidth) {
  startup::Fixture f;
  const QString game = f.programFolder + QStringLiteral("game");
  QDir().mkpath(game);
  f.writeSettings(startup::SettingsBytes(game.toUtf8()));
  f.start(false, true);
  TfrmHoVEd& w = *f.window;
  w.resize(1200, 900);
  w.show();
  w.pcMapItems->setEnabled(true);
  TCuts cuts;
  const auto measureAll = [&](const QString& Mission) {
    for (const int width : {200, w.sePanelWidth->minimum()}) {
      w.sePanelWidth->setValue(width);
      ASSERT_EQ(w.pnlLeftTab->width(), width);
      for (QWidget* page : {w.tsTreeView, w.tsOptions, w.tsPlacement}) {
        w.pcMapItems->setCurrentWidget(page);
        for (int palette = 0; palette < (page == w.tsPlacement ? w.pcPlacment->count() : 1); ++palette) {
          w.pcPlacment->setCurrentIndex(palette);
          for (int section = 0; section < w.cbMultiplayerSection->count(); ++section) {
            dialogcontrols::Pick(*w.cbMultiplayerSection, section);
            QApplication::processEvents();
            w.pnlLeftTab->setObjectName(Mission + QStringLiteral(" width ") + QString::number(width));
            Measure(*w.pnlLeftTab, cuts);
          }
        }
      }
    }
  };
  const auto load = [](const QByteArray& Script) {
    MissionData->UnloadMission(false);
    delete MissionData;
    MissionData = new TMissionData();
    MissionData->Busy = true;
    MissionData->LoadMission(QString(), Script, false);
    MissionData->Busy = false;
    MissionData->NeedsRefresh = true;
    MissionData->RefreshMission();
  };
  load("!SET_MULTIPLAYER\r\n!SET_MAP \"m.map\"\r\n!SET_MAX_PLAYER 2\r\n");
  ASSERT_FALSE(w.cbMultiplayerSection->isHidden());
  measureAll(QStringLiteral("multiplayer"));
  load("!SET_MAP m.map\r\n!SET_MAX_PLAYER 2\r\n!SET_CURR_PLAYER 0\r\n!SET_HUMAN_PLAYER 0\r\n"
       "!SET_CURR_PLAYER 1\r\n!SET_AI_PLAYER\r\n");
  ASSERT_TRUE(w.cbMultiplayerSection->isHidden());
  measureAll(QStringLiteral("single player"));

  for (const auto& cut : cuts.Found) ADD_FAILURE() << cut.second.toStdString();
  EXPECT_TRUE(cuts.Found.empty()) << cuts.Found.size() << " texts are cut";
}
