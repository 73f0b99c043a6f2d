/*
 * Checks that classifyException turns a captured exception into report text and a handled flag:
 * each HovError kind maps to its own text, two standard exceptions map onto kinds, and anything
 * else is reported as not handled.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"

TEST(ErrorKinds, EachKindHasItsReportText) {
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
    QString text;
    // Each kind is thrown wrapped in an exception_ptr, as a catch site would capture it; the
    // message "x" plays no part in the text.
    ASSERT_TRUE(classifyException(std::make_exception_ptr(HovError(c.kind, "x")), &text));
    EXPECT_EQ(text.toStdString(), c.text);
  }
}

TEST(ErrorKinds, StandardExceptionsMapToTheirKindOthersAreNotHandled) {
  QString text;
  EXPECT_TRUE(classifyException(std::make_exception_ptr(std::bad_alloc()), &text));
  EXPECT_EQ(text, "Memory heap error");
  EXPECT_TRUE(classifyException(std::make_exception_ptr(std::out_of_range("i")), &text));
  EXPECT_EQ(text, "Invalid integer");
  // std::logic_error is the base of out_of_range, yet it is not handled, so only out_of_range
  // itself maps to a kind; a thrown int is left unhandled as well.
  EXPECT_FALSE(classifyException(std::make_exception_ptr(std::logic_error("l")), &text));
  EXPECT_FALSE(classifyException(std::make_exception_ptr(42), &text));
}
