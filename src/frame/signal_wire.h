// Signals by name. The router's table names each view's signals as text, so
// a placeholder and the real view it stands for are wired the same way. A
// signal carries nothing, a text or a record.
#pragma once

#include <QObject>
#include <QVariant>
#include <functional>

#include "frame/record_meta.h"

namespace dl {

using SignalHandler = std::function<void(const QVariant& arg)>;

// Calls fn on every emission of the named signal of obj for as long as obj
// lives; false (and nothing connected) when obj has no such signal.
bool wire(QObject* obj, const char* signal, SignalHandler fn);
bool has_signal(const QObject* obj, const char* signal);
// Emits a signal by name, with its one argument when it takes one.
bool emit_by_name(QObject* obj, const char* signal, const QVariant& arg = {});

// Calls a method by name when obj has it (refresh_top, _rebuild); false otherwise.
bool call_if_present(QObject* obj, const char* method);

}  // namespace dl
