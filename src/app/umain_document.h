#pragma once
// What the document operations of the main window share: the loading view
// that a long operation puts up in place of the map and left panels, and
// the flag that keeps the mission state's refresh off while a mission is
// being built.

class TfrmHoVEd;

// Hides the map and left panels and shows the loading labels with a hint
// page; puts everything back when it goes, however the operation ends, so
// that a failure never leaves the window without its panels.
class TLoadingView {
 public:
  TLoadingView(TfrmHoVEd& Window, bool Show);
  ~TLoadingView();
  TLoadingView(const TLoadingView&) = delete;
  TLoadingView& operator=(const TLoadingView&) = delete;

 private:
  TfrmHoVEd& window_;
  bool shown_;
};

// Clears the Busy flag of whichever mission state is current when it goes,
// also when the load that set it failed: a mission state left busy would
// never redraw again.
class TBusyReset {
 public:
  TBusyReset() = default;
  ~TBusyReset();
  TBusyReset(const TBusyReset&) = delete;
  TBusyReset& operator=(const TBusyReset&) = delete;
};

// One attempt of the user's at the mission's map: opening a mission, or
// leaving the Script page with a re-parse. A map refused before is tried
// once more in it; an attempt inside another counts as the same one, so
// that one refusal is reported once.
class TMapAttempt {
 public:
  explicit TMapAttempt(bool& Open);
  ~TMapAttempt();
  TMapAttempt(const TMapAttempt&) = delete;
  TMapAttempt& operator=(const TMapAttempt&) = delete;

 private:
  bool& open_;
  bool outer_ = false;
};

// A document operation under way for as long as it lives: a load, a new
// mission, a save, a re-parse, or what may end in one of them. They let
// events run so that the loading view paints, and the controls that start
// another one must not act meanwhile, or a second mission would be built
// into the first. The outermost one takes those controls away and gives
// them back however it ends; a close asked for meanwhile comes once it is
// over. The operation's own steps call the work below the guarded handlers.
class TDocumentOperation {
 public:
  explicit TDocumentOperation(TfrmHoVEd& Window);
  ~TDocumentOperation();
  TDocumentOperation(const TDocumentOperation&) = delete;
  TDocumentOperation& operator=(const TDocumentOperation&) = delete;

 private:
  TfrmHoVEd& window_;
};

// The document name of a mission not yet saved; it stays in English.
inline constexpr const char* UntitledName = "Untitled";
