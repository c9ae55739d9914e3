/*
 * Links, emits and calls by text name, using Qt's meta-object data. To connect, wire looks up the
 * signal and hangs a relay object on the sender; the relay's slots turn an empty, text or record
 * emission into one QVariant for the handler. emit_by_name goes the other way and unpacks a
 * QVariant into the type the signal declares.
 */
#include "frame/signal_wire.h"

#include <QMetaMethod>

namespace dl {

namespace {

class Relay : public QObject {
    Q_OBJECT
  public:
    // The sender owns the relay, so the handler and whatever it captured are freed along with the
    // sender.
    Relay(QObject* owner, SignalHandler fn) : QObject(owner), fn_(std::move(fn)) {}

  public slots:
    void fire() { fn_({}); }
    void fire_text(const QString& s) { fn_(QVariant(s)); }
    void fire_record(const dl::Record& r) { fn_(QVariant::fromValue(r)); }

  private:
    SignalHandler fn_;
};

// The scan starts at index 0, in the base classes, so inherited signals are found too and the
// first match by name wins. No match gives an invalid QMetaMethod.
QMetaMethod find_signal(const QObject* obj, const char* name) {
    const QMetaObject* mo = obj->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == name) return m;
    }
    return {};
}

}  // namespace

bool has_signal(const QObject* obj, const char* signal) {
    return obj && find_signal(obj, signal).isValid();
}

bool wire(QObject* obj, const char* signal, SignalHandler fn) {
    if (!obj) return false;
    const QMetaMethod sig = find_signal(obj, signal);
    if (!sig.isValid()) {
        qWarning("%s has no signal %s", obj->metaObject()->className(), signal);
        return false;
    }
    auto* relay = new Relay(obj, std::move(fn));
    const char* slot = "fire()";
    // A single argument that is not a QString is taken for a Record; connect refuses a signal of
    // another type, and the unused relay is then deleted.
    if (sig.parameterCount() == 1)
        slot = sig.parameterMetaType(0) == QMetaType::fromType<QString>()
                   ? "fire_text(QString)"
                   : "fire_record(dl::Record)";
    const QMetaMethod target = relay->metaObject()->method(relay->metaObject()->indexOfSlot(slot));
    if (!QObject::connect(obj, sig, relay, target)) {
        delete relay;
        return false;
    }
    return true;
}

bool emit_by_name(QObject* obj, const char* signal, const QVariant& arg) {
    if (!obj) return false;
    const QMetaMethod sig = find_signal(obj, signal);
    if (!sig.isValid()) return false;
    if (sig.parameterCount() == 0) return sig.invoke(obj, Qt::DirectConnection);
    if (sig.parameterMetaType(0) == QMetaType::fromType<QString>())
        return sig.invoke(obj, Qt::DirectConnection, Q_ARG(QString, arg.toString()));
    return sig.invoke(obj, Qt::DirectConnection, Q_ARG(dl::Record, arg.value<dl::Record>()));
}

bool call_if_present(QObject* obj, const char* method) {
    if (!obj) return false;
    const QMetaObject* mo = obj->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i)
        if (mo->method(i).name() == method && mo->method(i).parameterCount() == 0)
            return mo->method(i).invoke(obj, Qt::DirectConnection);
    return false;
}

}  // namespace dl

#include "signal_wire.moc"
