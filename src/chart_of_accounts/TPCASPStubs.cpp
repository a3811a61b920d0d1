/*
 * Gives the TPCASP lookups constant answers: no argument is read and no state is touched, so each
 * call returns the same thing whatever code or filter is passed.
 */
#include "chart_of_accounts/TPCASP.h"

// The pointer returned is null, so a caller has to test it before reading a result.
std::shared_ptr<IPCASPDespesaResult> TPCASP::DadosContabeisDespesa(const QString &) {
    return {};
}
std::shared_ptr<IPCASPReceitaResult> TPCASP::DadosContabeisReceita(const QString &) {
    return {};
}
int TPCASP::TamanhoSubdesdobro(const QString &) {
    return 2;
}
QString TPCASP::FiltroFontesEstado(const QString &) {
    return {};
}
bool TPCASP::ExisteCatecPadrao(const QString &, bool) {
    return false;
}
QString TPCASP::FiltroCatec(const QString &, const QString &) {
    return {};
}
QString TPCASP::FiltroRecursosEspeciais(const QString &, quint8, const TComponentePCASP &) {
    return {};
}
QString TPCASP::FiltroAplicacao(const QString &, quint8, const TComponentePCASP &) {
    return {};
}
QString TPCASP::FiltroAplicacaoDetalhada(const QString &, const QString &, quint8, const TComponentePCASP &) {
    return {};
}
QByteArray TPCASP::ListaCatecPadrao() {
    return {};
}
bool TPCASP::DespesaMaterialConsumo(const QString &) {
    return false;
}
