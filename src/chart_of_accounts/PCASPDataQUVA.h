#pragma once
// The default data access of the rules: the two given connections, or the main data module's
// Conexao and ConexaoPCASP when none are given. It borrows them and never opens, owns or frees them.
#include "chart_of_accounts/PCASPDataAccess.h"

#include <QPointer>

class TFDConnection;

class TPCASPDataQUVA : public IPCASPDataAccess {
public:
    TPCASPDataQUVA() = default;
    TPCASPDataQUVA(TFDConnection *conexao, TFDConnection *conexaoPCASP);

    std::unique_ptr<TClientDataSet> ConsultarPCASP(const QString &sql,
                                                   const QVariantMap &params = {}) override;
    std::unique_ptr<TClientDataSet> ConsultarPrincipal(const QString &sql,
                                                       const QVariantMap &params = {}) override;
    // A connection inside a transaction stays connected: disconnecting would commit the caller's work.
    void Desconectar() override;

private:
    TFDConnection *GetConexao() const;
    TFDConnection *GetConexaoPCASP() const;
    static std::unique_ptr<TClientDataSet> Consultar(TFDConnection *conexao, const QString &sql,
                                                     const QVariantMap &params);
    static void Desconectar(TFDConnection *conexao);

    QPointer<TFDConnection> _conexao;
    QPointer<TFDConnection> _conexaoPCASP;
};
