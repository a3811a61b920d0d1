/*
 * Adds reference rows and one bidding with its purchase orders. Keys are drawn before each insert
 * because the next level stores them: CADLIC, then CADLICITACAO, then each CADPED and its ICADPED
 * item. Nothing here looks for earlier rows, so the code expects a base where they are not yet
 * present.
 */
#include "DemoComum.h"

namespace demo {

// Work for the court client's attachment and correlation windows: units of measure and document
// models without a court code, and a bidding with two purchase orders without documents.
void FillContabilColareAnexos(TFDConnection &c, int ano) {
    const struct {
        const char *sigla, *descricao;
    } unidades[] = {{"KG", "QUILOGRAMA"}, {"CX", "CAIXA"}, {"LT", "LITRO"}, {"PCT", "PACOTE"}};
    for (const auto &u : unidades)
        Insert(c, "CADUNIMEDIDA",
               {{"SIGLA", QLatin1String(u.sigla)}, {"DESCRICAO", QLatin1String(u.descricao)}});
    const char *modelos[] = {"CONTRATO", "PUBLICAÇÃO DO CONTRATO", "TERMO DE HOMOLOGAÇÃO"};
    // Raised before use, so the models take codes 1 to 3 in array order.
    int codigo = 0;
    for (const char *m : modelos)
        Insert(c, "MODELO_RTF", {{"CODIGO", ++codigo}, {"TITULO", QString::fromUtf8(m)}});

    // Two digits with a leading zero: 2026 gives "26" and 2005 gives "05", so the process reads
    // "000090/26".
    const QString sufixo = QString::number(ano % 100).rightJustified(2, QLatin1Char('0'));
    const qint64 lic = NewPk(c);
    Insert(c, "CADLIC",
           {{"PK_CADLIC", lic},
            {"NUMLIC", 90},
            {"EMPRESA", kEntidadePrincipal},
            {"PROCLIC", QStringLiteral("000090/") + sufixo}});
    const qint64 licitacao = NewPk(c);
    Insert(c, "CADLICITACAO",
           {{"PK_CADLICITACAO", licitacao},
            {"FK_CADLIC", lic},
            {"NLICITACAO", 90},
            {"NUMLIC", 90},
            {"EMPRESA", kEntidadePrincipal}});
    // The counter is order number, day and price factor at once: order 1 is "00001/26" of 1
    // February for 1250, order 2 is "00002/26" of 2 February for 2500.
    for (int n = 1; n <= 2; ++n) {
        const qint64 ped = NewPk(c);
        const QString num = QString::number(n).rightJustified(5, QLatin1Char('0'));
        Insert(c, "CADPED",
               {{"PK_CADPED", ped},
                {"ID_CADPED", ped},
                {"NUMPED", num + QLatin1Char('/') + sufixo},
                {"NUM", num},
                {"ANO", QString::number(ano)},
                {"DATPED", QDate(ano, 2, n)},
                {"EMPRESA", kEntidadePrincipal},
                {"NUMLIC", 90},
                {"PROCLIC", QStringLiteral("000090/") + sufixo},
                {"FK_CADLICITACAO", licitacao},
                {"OBS", QStringLiteral("Aquisição de material de expediente")}});
        Insert(c, "ICADPED",
               {{"PK_ICADPED", NewPk(c)},
                {"FK_CADPED", ped},
                {"ITEM", 1},
                {"PRCTOT", Cur(Currency::FromInt(1250) * n)}});
    }
}

} // namespace demo
