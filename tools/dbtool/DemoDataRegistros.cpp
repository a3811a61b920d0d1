#include "DemoComum.h"

namespace demo {

namespace {

// Extra-budget accounts of the city hall: the four retention accounts with fixed court subtypes, two
// other retention accounts for the automatic configuration to number, and a treasury account.
struct TExtraDemo {
    int extra;
    const char *balcoTce;
    const char *descricao;
};
constexpr TExtraDemo kExtras[] = {
    {9001, "218810101", "INSS Retido"},
    {9002, "218810102", "RPPS Retido"},
    {9003, "218810104", "IRRF Retido"},
    {9004, "218810108", "ISSQN Retido"},
    {9005, "218810199", "Pensão Alimentícia"},
    {9006, "218810150", "Consignações Bancárias"},
    {9007, "218910100", "Depósitos de Terceiros"},
};

const char *const kEventos[] = {"EMP", "LIQ", "PAG", "REC", "ANU"};

} // namespace

// Demo data of the registers: retention accounts for the configuration screen, and journal entries of
// January to March whose March is not yet numbered, so the sequence correction has work.
void FillContabilRegistros(TFDConnection &c, int ano) {
    TDemoRandom r(kSeed + 39);
    for (const TExtraDemo &x : kExtras)
        Insert(c, "EXTRA",
               {{"PK_EXTRA", NewPk(c)},
                {"EMPRESA", kEntidadePrincipal},
                {"EXTRA", x.extra},
                {"BALCO", QString::fromLatin1(x.balcoTce).left(6)},
                {"BALCO_TCE", QString::fromLatin1(x.balcoTce)},
                {"DESCRICAO", QString::fromUtf8(x.descricao)},
                {"SALDO_INICIAL", Money(r, 100, 5000)}});

    // The journal is posted up to March and locked up to nothing yet.
    c.ExecSQL(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = :T WHERE DB = :DB"),
              {{QStringLiteral("T"), QDate(ano, 3, 31)}, {QStringLiteral("DB"), kDb}});

    for (const auto &e : kEntidades) {
        if (e.empresa > 2)
            break;
        int seq = 0;
        for (int mes = 1; mes <= 3; ++mes) {
            const int lancamentos = r.Between(25, 40);
            for (int ie = 1; ie <= lancamentos; ++ie) {
                const QDate data(ano, mes, r.Between(1, 28));
                const QString evento = QString::fromLatin1(r.Of(kEventos));
                const QString chave = QStringLiteral("%1-%2").arg(evento).arg(r.Digits(5));
                const bool numerado = mes < 3;
                if (numerado)
                    ++seq;
                // A debit and a credit line per entry.
                for (int lado = 0; lado < 2; ++lado) {
                    const Currency valor = Amount(r, 50, 20000);
                    Insert(c, "CONDIA_TCE",
                           {{"PK_CONDIA_TCE", NewPk(c)},
                            {"UG", e.empresa},
                            {"IE", ie},
                            {"DATAE", data},
                            {"BALCO", lado == 0 ? QStringLiteral("111111") : QStringLiteral("218810")},
                            {"DEBIT", lado == 0 ? Cur(valor) : Cur(Currency())},
                            {"CREDI", lado == 1 ? Cur(valor) : Cur(Currency())},
                            {"EVENTO", evento},
                            {"CHAVE", chave},
                            {"DISCRI", QStringLiteral("Lançamento %1 de %2/%3").arg(ie).arg(mes).arg(ano)},
                            {"SEQ_SAGRES", numerado ? QVariant(seq) : QVariant()}});
                }
            }
        }
    }
}

} // namespace demo
