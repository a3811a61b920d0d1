// The import of court keys from the previous exercise: a process, its contract, an amendment and a
// terminated contract sent to the court from the 2025 database and carried into 2026 without their
// keys, so "Importar chaves anteriores" lists them as "Incorreta" and can copy them.
#include "DemoComum.h"

#include <QDate>

namespace demo {

// Writes the same set of 2025 rows into either exercise's database; the two sets differ in whether
// the court fields are filled. The year picks this once, through the chave lambda, which wraps
// those fields in every row except the terminated contract's own. The rows hang together by
// literal values repeated from insert to insert, so changing a number in one place means changing
// it in the others.
void FillContabilChaves(TFDConnection &c, int ano) {
    const bool anterior = ano == 2025;
    if (ano != 2025 && ano != 2026)
        return;
    // Passes the value through for 2025 and gives an empty QVariant for 2026: CODTCE is
    // "LIC-2025-0190" in the first and has no value in the second.
    const auto chave = [anterior](const QVariant &v) { return anterior ? v : QVariant(); };
    Insert(c, "CADLIC",
           {{"PK_CADLIC", NewPk(c)},
            {"NUMLIC", 190},
            {"EMPRESA", kEntidadePrincipal},
            {"PROCLIC", "000190/25"},
            {"ANO", "2025"},
            {"CODMOD", 2},
            {"ANOMOD", "2025"},
            {"MODLIC", "PE01"},
            {"DATAE", QDate(2025, 2, 3)},
            {"DISCR", QString::fromUtf8("Manutenção da frota municipal")},
            {"CODTCE", chave(QStringLiteral("LIC-2025-0190"))},
            {"AUTORIZACAO_TCE", chave(QStringLiteral("AUT-2025-0190"))},
            {"ENVIOTCE", chave(QStringLiteral("L1"))},
            {"DTENVIO_TCE", chave(QDate(2025, 2, 20))}});
    // Bridges the two numberings: NUMLIC 190 points to the CADLIC row above, while the contracts
    // below carry this row's NLICITACAO, 9190, in their own NUMLIC.
    Insert(c, "CADLICITACAO",
           {{"PK_CADLICITACAO", NewPk(c)},
            {"NLICITACAO", 9190},
            {"NUMLIC", 190},
            {"PROCLIC", "000190/25"},
            {"EMPRESA", kEntidadePrincipal}});
    // The amendments further down repeat these codes in CONTRATO, so both must stay equal.
    const struct {
        const char *codigo;
        int seqtce;
        bool rescindido;
    } contratos[] = {{"0090/25", 9001, false}, {"0091/25", 9002, true}};
    for (const auto &k : contratos) {
        QVariantMap v{
            {"PK_CONTRATOS", NewPk(c)},      {"CODIGO", k.codigo},
            {"EMPRESA", kEntidadePrincipal}, {"NUMLIC", 9190},
            {"PROCLIC", "000190/25"},        {"ANO", "2025"},
            {"DTASSI", QDate(2025, 3, 1)},   {"OBJETO", QString::fromUtf8("Manutenção da frota municipal")}};
        if (k.rescindido) {
            // Sent as an initial contract in both exercises, terminated in 2025.
            v.insert({{"TIPOANU", "2"},
                      {"DTANULA", QDate(2025, 10, 1)},
                      {"SEQTCE", k.seqtce},
                      {"ENVIOU_TCE", "I"},
                      {"DTENVIO_TCE", QDate(2025, 3, 10)}});
        } else {
            // For 0090/25 the 2025 row holds SEQTCE 9001 and the 2026 row holds none.
            v.insert({{"SEQTCE", chave(k.seqtce)},
                      {"ENVIOU_TCE", chave(QStringLiteral("I"))},
                      {"DTENVIO_TCE", chave(QDate(2025, 3, 10))}});
        }
        Insert(c, "CONTRATOS", v);
    }
    Insert(c, "CONTRATOSADITAMENTO",
           {{"PK_CONTRATOSADITAMENTO", NewPk(c)},
            {"CONTRATO", "0090/25"},
            {"TERMO", "00001/25"},
            {"DTLAN", QDate(2025, 6, 2)},
            {"DESCRICAO", QString::fromUtf8("Prorrogação de prazo")},
            {"CODTCE", chave(QStringLiteral("9101"))},
            {"ENVIOU_TCE", chave(QStringLiteral("S"))},
            {"DTENVIO_TCE", chave(QDate(2025, 6, 10))}});
    // The termination entry of 0091/25, dated like that contract's DTANULA. Its keys do go through
    // chave, so in 2026 it lacks them although its contract keeps SEQTCE 9002.
    Insert(c, "CONTRATOSADITAMENTO",
           {{"PK_CONTRATOSADITAMENTO", NewPk(c)},
            {"CONTRATO", "0091/25"},
            {"TERMO", "00000/00"},
            {"DTLAN", QDate(2025, 10, 1)},
            {"DESCRICAO", QStringLiteral("ANULADO")},
            {"CODTCE", chave(QStringLiteral("9102"))},
            {"ENVIOU_TCE", chave(QStringLiteral("R"))},
            {"DTENVIO_TCE", chave(QDate(2025, 10, 8))}});
}

} // namespace demo
