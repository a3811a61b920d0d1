// Function and sub-function codes of an expense.
#include "validation/Faixas.h"
#include "validation/RegrasCadastro.h"

#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <map>

namespace {

const TFaixas &Funcoes() {
    static const TFaixas l("1-28, 99");
    return l;
}

// Every state's list is this one with ranges added by Com or taken out by Sem, so a change here
// reaches all states in TabelaSubfuncoes.
const TFaixas &SubfuncoesBase() {
    static const TFaixas l(
        "31-32, 61-62, 91-92, 121-131, 151-153, 181-183, 211-212, 241-244, 271-274, 301-306, "
        "331-334, 361-368, 391-392, 421-423, 451-453, 481-482, 511-512, 541-545, 571-573, "
        "601-609, 631-632, 661-665, 691-695, 721-722, 751-754, 781-785, 811-813, 841-847, 997, "
        "999");
    return l;
}

// Sub-function lists by state; "" holds the states the table does not name (and "ES").
const std::map<QString, QVector<TFaixasAno>> &TabelaSubfuncoes() {
    static const std::map<QString, QVector<TFaixasAno>> t = [] {
        // Each state needs rows that reach from kAnoMin to kAnoMax without a gap: VALIDA_SUBFUNCAO
        // uses the list that ListaDoAno finds without testing it for null.
        const TFaixas &b = SubfuncoesBase();
        const TFaixas novas("245-246");
        std::map<QString, QVector<TFaixasAno>> m;
        m["GO"] = {{kAnoMin, 2024, b}, {2025, kAnoMax, b.Com(novas)}};
        m["SP"] = {
            {kAnoMin, 2022, b}, {2023, 2024, b.Sem("601-603")}, {2025, kAnoMax, b.Com(novas).Sem("601-604")}};
        m["CE"] = {{kAnoMin, 2024, b.Sem("601-604")}, {2025, kAnoMax, b.Com(novas).Sem("601-604")}};
        m["MG"] = {{kAnoMin, 2019, b},
                   {2020, 2024, b.Sem("368, 601-604")},
                   {2025, kAnoMax, b.Com(novas).Sem("368, 601-604")}};
        // From 2025 only 603-604 are taken out, so 601 and 602, refused from 2020 to 2024, count
        // again.
        m["MS"] = {{kAnoMin, 2019, b.Sem("603-604")},
                   {2020, 2024, b.Sem("601-604")},
                   {2025, kAnoMax, b.Com(novas).Sem("603-604")}};
        m["MT"] = {{kAnoMin, 2015, b.Com("779").Sem("608-609, 847")},
                   {2016, 2024, b.Com("779").Sem("368, 847")},
                   {2025, kAnoMax, b.Com("245-246, 779").Sem("368, 847")}};
        m["PA"] = {{kAnoMin, 2017, b.Sem("847, 997")},
                   {2018, 2024, b.Sem("601-604")},
                   {2025, kAnoMax, b.Com(novas).Sem("601-604")}};
        m["PE"] = {{kAnoMin, 2013, b.Sem("608-609, 847")},
                   {2014, 2024, b.Sem("601-604, 847")},
                   {2025, kAnoMax, b.Com(novas).Sem("601-604, 847")}};
        m["PI"] = {{kAnoMin, 2013, b.Sem("602-603")},
                   {2014, 2024, b.Sem("601-604")},
                   {2025, kAnoMax, b.Com(novas).Sem("601-604")}};
        m["RJ"] = {{kAnoMin, 2014, b.Sem("847")},
                   {2015, 2024, b.Sem("601-604, 847")},
                   {2025, kAnoMax, b.Com(novas).Sem("601-604, 847")}};
        m["RR"] = {{kAnoMin, 2013, b},
                   {2014, 2024, b.Sem("601-604, 847")},
                   {2025, kAnoMax, b.Com(novas).Sem("601-604, 847")}};
        // This entry must exist: VALIDA_SUBFUNCAO falls back on it and does not test the second
        // lookup.
        m[""] = {
            {kAnoMin, 2013, b}, {2014, 2024, b.Sem("601-604")}, {2025, kAnoMax, b.Com(novas).Sem("601-604")}};
        return m;
    }();
    return t;
}

} // namespace

// Only the digits count, so "04" and "4" are the same function. Text with none is refused before
// the exception for RR is looked at.
bool TRegrasCadastro::VALIDA_FUNCAO(const QString &X) const {
    const QString digitos = SomenteNumeros(X);
    if (digitos.trimmed().isEmpty())
        return false;
    if (Uf("RR") && (m_e.VUtilizaPlanoPadrao || Exercicio() <= 2013))
        return true;
    const int valor = StrToInt(digitos);
    return Funcoes().Contem(valor) || (Uf("MT") && valor == 77);
}

// The exercise comes from ANO, or from m_e.Mexer when ANO is empty, not from Exercicio() as in
// VALIDA_FUNCAO. For SP, 604 passes in 2023, when only 601-603 are taken out, and fails in 2025.
bool TRegrasCadastro::VALIDA_SUBFUNCAO(const QString &X, const QString &ANO) const {
    const QString digitos = SomenteNumeros(X);
    if (digitos.trimmed().isEmpty())
        return false;
    const int ano = StrToInt(ANO.isEmpty() ? m_e.Mexer : ANO);
    // Here any number passes and the table is not read; RR's own rows serve the other cases.
    if (Uf("RR") && ano >= 2014 && m_e.VUtilizaPlanoPadrao)
        return true;
    const int valor = StrToInt(digitos);
    const auto &t = TabelaSubfuncoes();
    auto it = t.find(m_e.UF);
    if (it == t.end())
        it = t.find(QString());
    return ListaDoAno(it->second, ano)->Contem(valor);
}
