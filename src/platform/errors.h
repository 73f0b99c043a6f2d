#pragma once
// The run-time error kinds that the editor's long operations catch and
// report. Code that can fail in one of these ways throws HovError with the
// matching kind; anything else is a program fault and reaches the
// application's general handler.

#include <QString>
#include <stdexcept>
#include <string>

enum class ErrorKind {
  ZeroDivide,       // floating-point division by zero
  IntError,         // integer division by zero, range check, overflow
  MathError,        // invalid floating-point operation, overflow, underflow
  InOutError,       // file reading or writing failed
  HeapMemoryError,  // out of memory, invalid pointer
  ExternalException,
  AccessViolation,  // a reference to something that is not there
  ConvertError,     // text that is not a number where one is required
  FormatError,
  OSError,
};

class HovError : public std::runtime_error {
 public:
  HovError(ErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  HovError(ErrorKind kind, const QString& what) : HovError(kind, what.toStdString()) {}
  HovError(ErrorKind kind, const char* what) : HovError(kind, std::string(what)) {}
  ErrorKind kind() const { return kind_; }

 private:
  ErrorKind kind_;
};

// The fixed English text an error kind is reported with.
QString errorKindText(ErrorKind kind);

// Classifies whatever a long operation caught. Returns false for exceptions
// that are not one of the reported kinds; those must travel on to the
// general handler. std::bad_alloc counts as a heap memory error, and
// std::out_of_range as a range check (an integer error).
bool classifyException(std::exception_ptr error, QString* typeText);
