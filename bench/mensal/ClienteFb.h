#pragma once
// The Firebird client library used directly, as a C program would: one attachment, each statement
// prepared with its descriptors, its parameters given as text (the engine converts them to the
// parameter's type), every column of every row read with its own type. The MENSAL benchmark's
// references: the run's statements fetched this way, the rows of the tables the run reads, and each
// statement's plan as the engine chose it.
#include <QString>
#include <QVariant>

namespace bench {

class TClienteFb {
public:
    explicit TClienteFb(const QString &banco);
    ~TClienteFb();
    TClienteFb(const TClienteFb &) = delete;
    TClienteFb &operator=(const TClienteFb &) = delete;

    // Runs a statement with named parameters (":NAME", taken from `params` by name, in any case) in a
    // read-only transaction of its own; returns the rows read (-1 on an error, printed).
    qint64 Busca(const QString &sql, const QVariantMap &params);
    // The engine's plan of the statement (prepared, not run); empty on an error.
    QString Plano(const QString &sql);

private:
    struct TEstado;
    TEstado *m_;
};

} // namespace bench
