// Two waivers of the demo city hall for the court's waiver layout: one of 2019 (the older body) and
// one of 2021 (the newer one), with their items, a unit with its court code, an edital and a
// publication PDF not yet uploaded.
#include "DemoComum.h"

namespace demo {

// Both waivers are inserted whatever the exercise; ano only decides whether the 2018 records are
// added at the end.
void FillContabilDispensa(TFDConnection &c, int ano) {
    // FillContabilContratos selects this row by CODMOD 5, so it must be in place before that
    // function runs.
    Insert(c, "MODLIC", {{"PK_MODLIC", NewPk(c)}, {"CODMOD", 5}, {"DESCMODLEI", QStringLiteral("DISPENSA")}});
    Insert(c, "CADUNIMEDIDA", {{"SIGLA", "UN"}, {"DESCRICAO", "UNIDADE"}, {"TCEMT_COD", "1"}});
    // The product that the items here and in the contracts demo name as 000.001. Its UNID1 matches
    // the SIGLA of the unit above.
    Insert(c, "CADEST",
           {{"CADPRO", "000.001"},
            {"DISC1", QStringLiteral("Água mineral 500 ml")},
            {"UNID1", "UN"},
            {"CADPROTCE", "4123"}});
    Insert(c, "MODELO_RTF", {{"CODIGO", 9001}, {"TITULO", QStringLiteral("Edital")}, {"CODIGO_TCE", 7}});
    Insert(c, "MODELO_RTF", {{"CODIGO", 9002}, {"TITULO", QStringLiteral("Publicação")}, {"CODIGO_TCE", 15}});

    // datae must be an ISO date, since it is parsed as one. A natureza of 0 means none and is
    // stored as NULL in ESPECIETCE_NRO, as for waiver 101.
    const struct {
        int numlic;
        const char *proclic, *ano, *datae, *artigo;
        int natureza;
    } dispensas[] = {{101, "000101/19", "2019", "2019-06-03", "ART. 24, INCISO II", 0},
                     {102, "000102/21", "2021", "2021-02-08", "ART. 75, INCISO II, LEI 14.133/2021", 101}};
    for (const auto &d : dispensas) {
        const qint64 pk = NewPk(c);
        Insert(c, "CADLIC",
               {{"PK_CADLIC", pk},
                {"NUMLIC", d.numlic},
                {"EMPRESA", kEntidadePrincipal},
                {"PROCLIC", QLatin1String(d.proclic)},
                {"PROCESSO", QString::number(d.numlic)},
                {"PROCESSO_ANO", QLatin1String(d.ano)},
                {"ANO", QLatin1String(d.ano)},
                {"DATAE", QDate::fromString(QLatin1String(d.datae), Qt::ISODate)},
                {"DISCR", QStringLiteral("Aquisição de água mineral para as escolas")},
                {"CODMOD", 5},
                {"MODLIC", "DI01"},
                {"COMP", "3"},
                {"LIBERACOMPRA", "S"},
                {"CHAMADAPUB", "N"},
                {"CARONA", "N"},
                {"ESPECIETCE", 1},
                {"ESPECIETCE_NRO", d.natureza ? QVariant(d.natureza) : QVariant()},
                {"ARTIGO_INCISO", QLatin1String(d.artigo)}});
        // The total is written out and not computed: 500 * 1,85 = 925,00. Change the three values
        // together.
        Insert(c, "CADPROLIC",
               {{"PK_CADPROLIC", NewPk(c)},
                {"FK_CADLIC", pk},
                {"NUMLIC", d.numlic},
                {"ITEM", 1},
                {"CADPRO", "000.001"},
                {"QUAN1", Cur(Currency::FromInt(500))},
                {"VAMED1", Cur(Reais("1,85"))},
                {"VATOMED1", Cur(Currency::FromInt(925))}});
        // Published two days after the waiver's date: 2019-06-03 gives 5 June 2019, and 2021-02-08
        // gives 10 February 2021.
        Insert(c, "PUBLICLIC",
               {{"PK_PUBLICLIC", NewPk(c)},
                {"NUMLIC", d.numlic},
                {"DTPUB", QDate::fromString(QLatin1String(d.datae), Qt::ISODate).addDays(2)},
                {"TIPOPUBL", QStringLiteral("DOM - Diário Oficial do Município")},
                {"NOMPUBL", QStringLiteral("Diário Oficial de Vila Serena")}});
        // Number and full year, as in "101/2019", unlike the padded "000101/19" of PROCLIC.
        const QString chave = QStringLiteral("%1/%2").arg(d.numlic).arg(QLatin1String(d.ano));
        // One document for each template inserted above, so each waiver gets two rows with the
        // same CHAVE and a different TIPO.
        for (int tipo : {9001, 9002})
            Insert(c, "DOCUMENTOS_RTF",
                   {{"PK_DOCUMENTOS_RTF", NewPk(c)},
                    {"TIPO", tipo},
                    {"CHAVE", chave},
                    {"NUMLIC", d.numlic},
                    {"FK_CADLIC", pk},
                    {"TPARQDIGITAL", "PDF"},
                    {"ARQDIGITAL", QByteArray("%PDF-1.4\n% documento de demonstração\n%%EOF\n")}});
    }
    // the waiver file of 2018 carries records of its own
    if (ano == 2018)
        FillContabilDispensa2018(c);
}

} // namespace demo
