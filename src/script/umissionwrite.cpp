// Saving a mission: the script generated from the tree, returned as text or
// written to a file, encoded or plain, behind the busy view.

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTime>
#include <exception>

#include "mission/missionhost.h"
#include "mission/umissionobjects.h"
#include "mission/ustrings.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/prompts.h"
#include "platform/safesave.h"
#include "script/umissionread.h"
#include "script/umissionwrite.h"

namespace {

// Hides the map and left panels and shows the hint page while a save runs;
// puts everything back however the save ends.
class TBusyView {
 public:
  explicit TBusyView(TMissionHost* Host) : host_(Host) {
    if (!host_) return;
    host_->SetControlVisible(THostControl::pnlScrollBoxHolder, false);
    host_->SetControlVisible(THostControl::pnlLeftTab, false);
    host_->SetControlVisible(THostControl::lblLoading, true);
    host_->SetControlVisible(THostControl::lblStatus, true);
    if (!host_->GetDisplayJoke()) {
      host_->SetDisplayJoke(true);
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      cursorSet_ = true;
    }
    // Once, so that the hint page paints; the hidden panels keep the user's
    // input away meanwhile.
    QCoreApplication::processEvents();
  }
  ~TBusyView() {
    if (!host_) return;
    host_->SetControlVisible(THostControl::lblLoading, false);
    host_->SetControlVisible(THostControl::lblStatus, false);
    host_->SetDisplayJoke(false);
    if (cursorSet_) QGuiApplication::restoreOverrideCursor();
    host_->SetControlVisible(THostControl::pnlScrollBoxHolder, true);
    host_->SetControlVisible(THostControl::pnlLeftTab, true);
  }
  TBusyView(const TBusyView&) = delete;
  TBusyView& operator=(const TBusyView&) = delete;

 private:
  TMissionHost* host_;
  bool cursorSet_ = false;
};

// The footer never holds "!", which would read back as a command.
QString WithoutCommandMark(QString Text) { return Text.remove(QLatin1Char('!')); }

void WriteFooter(missionwrite::TScriptOut& Out) {
  Out << "\r\n\r\n\r\n\r\n";
  const QLocale locale = QLocale::system();
  const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
  const QString time = locale.toString(QTime::currentTime(), QLocale::ShortFormat);
  Out << "// Saved by Hollowvale Mission Editor on " << WithoutCommandMark(date) << ' '
      << WithoutCommandMark(time);
  Out.CrLf();
  Out << "// For More Information Go To https://hollowvale.example/editor"
         " or email editor@hollowvale.example";
}

// The whole file or nothing: the old file stays until the new one is
// complete. A failure names the file and the system's reason in the report.
void WriteScriptFile(const QString& FileName, const QByteArray& Bytes, QString& Failure) {
  QString reason;
  if (safesave::write(FileName, Bytes, &reason)) return;
  Failure = rsfilenotwritten.arg(QDir::toNativeSeparators(FileName), reason);
  throw HovError(ErrorKind::InOutError, reason);
}

QString Save(const QString& FileName, bool Encoded, bool AsText, bool* Written) {
  if (Written) *Written = false;
  TMissionHost* host = MissionHost;
  // The re-parse frees the mission state the save was called on and makes
  // a new one; from here on only the tree and the new MissionData count.
  // A text it refused (it said why) is not in the tree: writing the tree
  // would put the old mission over the file in its place.
  if (!AsText && host && host->ScriptPageShowing() && !host->ReloadTreeview(false)) return {};

  // Without a mission there is nothing to write, which is no fault.
  if (!host || !host->TreeView() || !MissionData ||
      !TMissionData::FindNode(host->TreeView(), rsgeneric)) {
    prompts::error(QString(), rsnomissiontosave);
    return {};
  }

  missionwrite::TScriptOut out(host->TreeView());
  TBusyView busy(host);
  QString result;
  QString failure;  // the report's own paragraph when the file was not written
  try {
    out.Section = QStringLiteral("01: Headers");
    const int teams = out.CountTeamNodes();
    if (MissionData->IsMultiplayerMission()) {
      missionwrite::WriteMultiplayer(out, teams);
    } else {
      missionwrite::WriteSinglePlayer(out, teams);
    }
    out.Section = QStringLiteral("05.9: Footer Comment");
    WriteFooter(out);
    out.Section = QStringLiteral("06: File Writing");
    if (AsText) {
      result = codepage::toText(out.Text);
    } else {
      WriteScriptFile(FileName, Encoded ? missionread::CombineWithScriptKey(out.Text) : out.Text, failure);
    }
    if (Written) *Written = true;
  } catch (...) {
    if (!TMissionData::ReportCaughtError(std::current_exception(), QStringLiteral("Save Function"),
                                         out.Section, out.LastCommand(), failure)) {
      throw;
    }
    result.clear();
  }
  return result;
}

}  // namespace

QString TMissionData::SaveMission(const QString& FileName, bool Encoded, bool AsText,
                                  bool* Written) {
  // Nothing of this object is used: a save from the Script page frees it.
  return Save(FileName, Encoded, AsText, Written);
}
