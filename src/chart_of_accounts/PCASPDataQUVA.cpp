/*
 * Runs SQL on one of two borrowed connections and returns the result as a dataset no longer tied
 * to either. The query methods and the disconnection pick their connection through the same
 * getters at each call, and both queries share one routine that sets the text, binds the
 * parameters and opens.
 */
#include "chart_of_accounts/PCASPDataQUVA.h"

#include "foundation/core/DM.h"
#include "foundation/db/FDQuery.h"

TPCASPDataQUVA::TPCASPDataQUVA(TFDConnection *conexao, TFDConnection *conexaoPCASP)
    : _conexao(conexao), _conexaoPCASP(conexaoPCASP) {}

TFDConnection *TPCASPDataQUVA::GetConexao() const {
    // The guarded pointer turns null when its connection is destroyed, so later calls fall back to
    // the data module's.
    return _conexao ? _conexao.data() : &DM().Conexao;
}

TFDConnection *TPCASPDataQUVA::GetConexaoPCASP() const {
    return _conexaoPCASP ? _conexaoPCASP.data() : &DM().ConexaoPCASP;
}

std::unique_ptr<TClientDataSet> TPCASPDataQUVA::Consultar(TFDConnection *conexao, const QString &sql,
                                                          const QVariantMap &params) {
    // A plain dataset: no entity rule of the program's own queries applies to these reads.
    auto dados = std::make_unique<TClientDataSet>();
    dados->SetInterposerRules(false);
    dados->SetProvider(std::make_shared<TConnectionProvider>(conexao));
    dados->SetCommandText(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        dados->SetParam(it.key(), it.value());
    dados->Open();
    // The provider holds the connection, so it is dropped once the rows are loaded; the caller may
    // keep the dataset longer than the connection.
    dados->SetProvider(nullptr);
    return dados;
}

std::unique_ptr<TClientDataSet> TPCASPDataQUVA::ConsultarPCASP(const QString &sql,
                                                               const QVariantMap &params) {
    return Consultar(GetConexaoPCASP(), sql, params);
}

std::unique_ptr<TClientDataSet> TPCASPDataQUVA::ConsultarPrincipal(const QString &sql,
                                                                   const QVariantMap &params) {
    return Consultar(GetConexao(), sql, params);
}

void TPCASPDataQUVA::Desconectar(TFDConnection *conexao) {
    if (conexao->Connected() && !conexao->InTransaction())
        conexao->SetConnected(false);
}

void TPCASPDataQUVA::Desconectar() {
    Desconectar(GetConexao());
    Desconectar(GetConexaoPCASP());
}
