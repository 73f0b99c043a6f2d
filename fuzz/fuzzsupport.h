#pragma once
// What every fuzz target shares: a headless application for the readers
// that draw or decode, message boxes answered by a script so that nothing
// blocks, and a way to stop with a clear reason when a reader breaks one of
// its promises (libFuzzer then keeps the input that did it).

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "platform/scriptedprompts.h"

namespace fuzzsupport {

// Makes the one QApplication (offscreen platform) and installs the scripted
// prompts. Call from LLVMFuzzerInitialize.
void start();

// The installed prompts; a target clears them before each input.
prompts::ScriptedPrompts& prompts();

inline QByteArray bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

[[noreturn]] void fail(const char* condition, const char* file, int line);

}  // namespace fuzzsupport

// Stops the run when a promise of the reader does not hold.
#define FUZZ_EXPECT(condition) \
  ((condition) ? void(0) : ::fuzzsupport::fail(#condition, __FILE__, __LINE__))
