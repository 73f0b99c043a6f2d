/*
 * Gives each error kind its fixed English report text, and sorts a caught exception into one of
 * those kinds by rethrowing it and matching its type.
 */
#include "platform/errors.h"

#include <new>

QString errorKindText(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::ZeroDivide: return QStringLiteral("Division by 0");
    case ErrorKind::IntError: return QStringLiteral("Invalid integer");
    case ErrorKind::MathError: return QStringLiteral("Mathamatical error");
    case ErrorKind::InOutError: return QStringLiteral("Input output error");
    case ErrorKind::HeapMemoryError: return QStringLiteral("Memory heap error");
    case ErrorKind::ExternalException: return QStringLiteral("External exception");
    case ErrorKind::AccessViolation: return QStringLiteral("Access Violation");
    case ErrorKind::ConvertError: return QStringLiteral("Conversion error");
    case ErrorKind::FormatError: return QStringLiteral("Format error");
    case ErrorKind::OSError: return QStringLiteral("OS error");
  }
  // Reached only for a value outside the enum's named kinds, since each named kind returns above.
  return QStringLiteral("Unknown");
}

bool classifyException(std::exception_ptr error, QString* typeText) {
  try {
    // Rethrowing is how the type behind an exception_ptr is found.
    std::rethrow_exception(error);
  } catch (const HovError& e) {
    *typeText = errorKindText(e.kind());
  } catch (const std::bad_alloc&) {
    *typeText = errorKindText(ErrorKind::HeapMemoryError);
  } catch (const std::out_of_range&) {
    *typeText = errorKindText(ErrorKind::IntError);
  } catch (...) {
    // Any other exception leaves typeText untouched and is the caller's to pass on.
    return false;
  }
  return true;
}
