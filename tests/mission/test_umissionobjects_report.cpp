/*
 * Checks the error report that TMissionData builds and shows, including its text, icon and
 * buttons. Each test creates a prompts::ScriptedPrompts before reporting and then reads the shown
 * prompts back from it. The expected text is built in this order: a fixed header, a blank line,
 * the Function, Type, Section and last-command lines, another blank line, then the extra text and
 * the advice on separate lines. ReportCaughtError turns a caught exception into the Type line and
 * returns true once it has shown the report. For an exception kind it does not report, it returns
 * false and shows nothing.
 */
#include <gtest/gtest.h>

#include "mission/umissionobjects.h"
#include "platform/errors.h"
#include "platform/scriptedprompts.h"

namespace {

const QString kHeader =
    "An error has occurred. What ever was currently being processed will not have completed "
    "successfully. Error Details:";
const QString kAdvice =
    "It is highly recommended for you to close the application before you continue to use it, "
    "to avoid memory leaks";
const QString kBugReport =
    "If you think this is a bug then please send me these details and the file you were "
    "working with at the time. My email: editor@hollowvale.example";

// An empty command is shown as N/A. An empty extra text is replaced by the bug-report paragraph,
// which takes the place the extra text would have had.
TEST(ErrorReport, EmptyCommandAndExtraTakeTheirDefaults) {
  prompts::ScriptedPrompts prompts;
  TMissionData::ReportError("Load Function", "Invalid integer", "02: Processing commands", "", "");

  // records() keeps the whole prompt rather than only its text, so the icon and buttons can be
  // checked: a single error prompt with only an Ok button.
  ASSERT_EQ(prompts.records().size(), 1);
  const prompts::Message& m = prompts.records()[0].message;
  EXPECT_EQ(m.icon, prompts::Icon::Error);
  EXPECT_EQ(m.buttons, prompts::Ok);
  EXPECT_EQ(m.text, kHeader + "\r\n\r\n"
                              "Function: Load Function\r\n"
                              "Type: Invalid integer\r\n"
                              "Section: 02: Processing commands\r\n"
                              "Last command proccessed: N/A\r\n\r\n" +
                        kBugReport + "\r\n" + kAdvice);
}

TEST(ErrorReport, GivenCommandAndExtraAreShownAsTheyAre) {
  prompts::ScriptedPrompts prompts;
  // When both are given, the command is printed exactly as passed, and the extra text replaces the
  // bug-report paragraph entirely.
  TMissionData::ReportError("Command Processing Function", "Access Violation", "03: Step",
                            "!SET_HOUSE at index 120", "Extra words.");
  ASSERT_EQ(prompts.messages().size(), 1);
  EXPECT_EQ(prompts.messages()[0], kHeader + "\r\n\r\n"
                                             "Function: Command Processing Function\r\n"
                                             "Type: Access Violation\r\n"
                                             "Section: 03: Step\r\n"
                                             "Last command proccessed: !SET_HOUSE at index 120"
                                             "\r\n\r\n"
                                             "Extra words.\r\n" +
                                       kAdvice);
  // No line break after the advice.
  EXPECT_FALSE(prompts.messages()[0].endsWith("\n"));
}

// Each of the ten HovError kinds maps to its own Type text. The HovError's own message ("x" below)
// plays no part in that line.
TEST(ErrorReport, CaughtErrorsAreReportedWithTheirKindText) {
  const struct {
    ErrorKind kind;
    const char* text;
  } cases[] = {
      {ErrorKind::ZeroDivide, "Division by 0"},
      {ErrorKind::IntError, "Invalid integer"},
      {ErrorKind::MathError, "Mathamatical error"},
      {ErrorKind::InOutError, "Input output error"},
      {ErrorKind::HeapMemoryError, "Memory heap error"},
      {ErrorKind::ExternalException, "External exception"},
      {ErrorKind::AccessViolation, "Access Violation"},
      {ErrorKind::ConvertError, "Conversion error"},
      {ErrorKind::FormatError, "Format error"},
      {ErrorKind::OSError, "OS error"},
  };
  for (const auto& c : cases) {
    // A fresh ScriptedPrompts for each case means each case sees exactly one message: its own.
    prompts::ScriptedPrompts prompts;
    EXPECT_TRUE(TMissionData::ReportCaughtError(std::make_exception_ptr(HovError(c.kind, "x")),
                                                "Save Function", "01: Headers", "", ""));
    ASSERT_EQ(prompts.messages().size(), 1);
    // Matching the surrounding line breaks as well makes the whole Type line compare, not just
    // part of it.
    EXPECT_TRUE(prompts.messages()[0].contains(QString("\r\nType: ") + c.text + "\r\n"))
        << c.text;
  }
}

TEST(ErrorReport, ErrorsOutsideTheReportedKindsAreNotShown) {
  prompts::ScriptedPrompts prompts;
  // A std::logic_error is not among the reported kinds. The call returns false, and no prompt of
  // any kind is recorded.
  EXPECT_FALSE(TMissionData::ReportCaughtError(std::make_exception_ptr(std::logic_error("l")),
                                               "Load Function", "01: Decoding file", "", ""));
  EXPECT_TRUE(prompts.records().isEmpty());

  // std::bad_alloc is reported with the same Type text as the HeapMemoryError kind of HovError.
  EXPECT_TRUE(TMissionData::ReportCaughtError(std::make_exception_ptr(std::bad_alloc()),
                                              "Load Function", "01: Decoding file", "", ""));
  ASSERT_EQ(prompts.messages().size(), 1);
  EXPECT_TRUE(prompts.messages()[0].contains("\r\nType: Memory heap error\r\n"));
}

}  // namespace
