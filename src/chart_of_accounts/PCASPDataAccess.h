#pragma once
// The port through which the rules object reads its databases: SQL text with ":NAME" parameters in,
// the whole result as an in-memory dataset out.
#include "foundation/data/ClientDataSet.h"

#include <QVariantMap>
#include <memory>

class IPCASPDataAccess {
public:
    virtual ~IPCASPDataAccess() = default;
    // On the chart-of-accounts connection.
    virtual std::unique_ptr<TClientDataSet> ConsultarPCASP(const QString &sql,
                                                           const QVariantMap &params = {}) = 0;
    // On the main (accounting) connection.
    virtual std::unique_ptr<TClientDataSet> ConsultarPrincipal(const QString &sql,
                                                               const QVariantMap &params = {}) = 0;
    // Disconnects both connections; their next query connects them again.
    virtual void Desconectar() = 0;
};
