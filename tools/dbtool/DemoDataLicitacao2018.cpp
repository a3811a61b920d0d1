// The procurement of March 2018 that the monthly files of that exercise report: a price-registry
// auction judged by lot, an invitation judged by item with three invited participants and their
// certificates, a global-price survey, an auction homologated in April (outside March), an adhesion to
// another body's price registry, and a waiver with its quotation and budget lines; with the people
// responsible for their phases, the commission, an opinion, and the final prices.
#include "DemoComum.h"

namespace demo {

namespace {

// The attorney 201 and committee 120 repeat codes that FillContabilLicitacao inserts before it
// calls this file's code. Centre 1801 merely shares its number with the first bidding; the two are
// unrelated.
constexpr int kCentroCompras = 1801, kFichaCompras = 101, kProcuradora = 201, kComissao = 120;

// A bidding of the city hall with its session 1; homologated on `homologacao`.
void Processo(TFDConnection &c, int numlic, const char *modlic, const QString &criterio,
              const QDate &homologacao, const QString &objeto, const QVariantMap &extra = {}) {
    const qint64 pk = NewPk(c);
    // The header is built as a map so that a caller can change it before it is written and the
    // CADLICITACAO row can copy from the result. Derived values for 1801: PROCLIC 001801/18 and
    // NUMERO 1. The award falls two days before homologation, so 12 March gives 10 March. Numbers
    // are expected above 1800, since that amount is taken off.
    QVariantMap lic{{"PK_CADLIC", pk},
                    {"NUMLIC", numlic},
                    {"EMPRESA", kEntidadePrincipal},
                    {"PROCLIC", QStringLiteral("%1/18").arg(numlic, 6, 10, QLatin1Char('0'))},
                    {"PROCESSO", QString::number(numlic)},
                    {"PROCESSO_ANO", "2018"},
                    {"ANO", "2018"},
                    {"NUMERO", QString::number(numlic - 1800)},
                    {"DATAE", QDate(2018, 2, 1)},
                    {"DTENV", QDateTime(QDate(2018, 2, 19), QTime(9, 0))},
                    {"DTREAL", QDateTime(QDate(2018, 2, 26), QTime(0, 0))},
                    {"DTADJ", QDateTime(homologacao.addDays(-2), QTime(0, 0))},
                    {"DTHOM", QDateTime(homologacao, QTime(0, 0))},
                    {"DISCR", objeto},
                    {"DISCR7", criterio},
                    {"DISCR9", QStringLiteral("Em até 30 dias após a entrega")},
                    {"MODLIC", QLatin1String(modlic)},
                    {"COMP", "3"},
                    {"CARONA", "N"},
                    {"REGISTROPRECO", "N"},
                    {"CHAMADAPUB", "N"},
                    {"OBRA", "N"},
                    {"PRAZOEXTP", "D"},
                    {"PRAZOEX", 30}};
    // Inserting an existing key replaces its value, so `extra` can both override a default, such
    // as REGISTROPRECO from N to S, and add a column like ARTIGO_INCISO. This has to come before
    // the insert and before the copies below read the map.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        lic.insert(it.key(), it.value());
    Insert(c, "CADLIC", lic);
    // PROCLIC, CHAMADAPUB and ARTIGO_INCISO are read from the merged map, so they agree with the
    // header even when a caller overrode them. A key that is absent yields an empty QVariant;
    // ARTIGO_INCISO is filled only for the waiver 1806.
    Insert(c, "CADLICITACAO",
           {{"PK_CADLICITACAO", NewPk(c)},
            {"FK_CADLIC", pk},
            {"NUMLIC", numlic},
            {"PROCLIC", lic.value("PROCLIC")},
            {"EMPRESA", kEntidadePrincipal},
            {"OBRA", "N"},
            {"MODLIC", QLatin1String(modlic)},
            {"LICITACAO", QString::number(numlic - 1800)},
            {"CHAMADAPUB", lic.value("CHAMADAPUB")},
            {"ARTIGO_INCISO", lic.value("ARTIGO_INCISO")}});
    Insert(c, "CADLIC_SESSAO",
           {{"PK_CADLIC_SESSAO", NewPk(c)}, {"FK_CADLIC", pk}, {"NUMLIC", numlic}, {"SESSAO", 1}});
    Insert(c, "PUBLICLIC",
           {{"PK_PUBLICLIC", NewPk(c)},
            {"NUMLIC", numlic},
            {"CODPUBL", 1},
            {"EDITAL", "S"},
            {"DTPUB", QDate(2018, 2, 5)},
            {"TIPOPUBL", QStringLiteral("DOM - Diário Oficial do Município")},
            {"NOMPUBL", QStringLiteral("Diário Oficial de Vila Serena")}});
    // Only the opening phase is recorded, with the attorney as the person responsible.
    Insert(c, "RESPFASELIC",
           {{"NUMLIC", numlic},
            {"CODIF", kProcuradora},
            {"SESSAO", 1},
            {"NOME_FASE", QStringLiteral("01 - Abertura")}});
}

// An item of the bidding on the purchasing cost centre, quoted on 25 January (quotation `numlic`,
// funded by the budget card of the items).
void ItemCotado(TFDConnection &c, int numlic, int item, const char *produto, int lote, int quantidade,
                const char *unitario) {
    // The quoted unit price serves as the bidding's reference too, so estimate, quotation and
    // budget line agree: 300 x 24.9 = 7470.00 for item 1 of 1801.
    const Currency valor = Reais(unitario);
    const qint64 pkItem = NewPk(c);
    // `lote` 0 means the item belongs to no lot and is stored as null, not as lot 0.
    Insert(c, "CADPROLIC",
           {{"PK_CADPROLIC", pkItem},
            {"NUMLIC", numlic},
            {"ITEM", item},
            {"CADPRO", QLatin1String(produto)},
            {"LOTELIC", lote ? QVariant(lote) : QVariant()},
            {"QUAN1", Cur(Currency::FromInt(quantidade))},
            {"VAMED1", Cur(valor)},
            {"VATOMED1", Cur(valor * quantidade)},
            {"FICHA", kFichaCompras},
            {"CODCCUSTO", kCentroCompras}});
    // The quotation header is written once, along with item 1, under the bidding's own number.
    // Each bidding must therefore have exactly one item 1, passed first, or its quotation lines
    // would lack a header or get two.
    if (item == 1)
        Insert(c, "CADORC",
               {{"ID_CADORC", numlic}, {"NUMORC", QString::number(numlic)}, {"DTORC", QDate(2018, 1, 25)}});
    // The item keeps its number in the quotation, so ITEM means the same here, in the budget line
    // and in the bidding.
    Insert(c, "ICADORC",
           {{"ID_CADORC", numlic}, {"ITEM", item}, {"QTD", Cur(Currency::FromInt(quantidade))}});
    Insert(c, "ICADORC_FIC",
           {{"ID_CADORC", numlic},
            {"ITEM", item},
            {"FICHA", kFichaCompras},
            {"ELEMENTO", "30"},
            {"DESDOBRO", "00"},
            {"VINGRUPO", "100"},
            {"VALOR", Cur(valor * quantidade)}});
    // Joins the bidding item to its quotation line, by the item's key on one side and by ID_CADORC
    // with ITEMORC on the other.
    Insert(c, "CADPROLIC_DETALHE",
           {{"PK_CADPROLIC_DETALHE", NewPk(c)},
            {"FK_CADPROLIC", pkItem},
            {"NUMLIC", numlic},
            {"ITEM_CADPROLIC", item},
            {"ID_CADORC", numlic},
            {"ITEMORC", item}});
}

// `itemp` numbers the proposal that was judged and `item` the bidding item behind it. When a
// proposal covers several items, as for a lot or a global price, callers pass -1 as `item`; when
// judging item by item they pass the same number twice. `lote` 0 becomes null, as in ItemCotado.
void Status(TFDConnection &c, int numlic, int itemp, int item, int lote) {
    Insert(c, "CADPRO_STATUS",
           {{"NUMLIC", numlic},
            {"SESSAO", 1},
            {"ITEMP", itemp},
            {"ITEM", item},
            {"LOTELIC", lote ? QVariant(lote) : QVariant()},
            {"ACEITO", "A"}});
}

// A participant of session 1 with its certificates of the bidding (social security, severance fund,
// labour debts).
void Participante(TFDConnection &c, int numlic, int codif, bool certidoes) {
    // Accredited on the day that Processo writes in DTENV.
    Insert(c, "PROLICS",
           {{"NUMLIC", numlic},
            {"CODIF", codif},
            {"SESSAO", 1},
            {"STATUS", "A"},
            {"DTCREDE", QDate(2018, 2, 19)}});
    // Without certificates the participant has only its accreditation row, as in the adhesion
    // 1805.
    if (!certidoes)
        return;
    const char *tipos[] = {"CERTIDAO NEGATIVA INSS", "CERTIFICADO DE REGULARIDADE FGTS",
                           "CERTIDAO NEGATIVA DE DEBITOS TRABALHISTAS"};
    int k = 0;
    for (const char *t : tipos) {
        // Packs bidding, supplier and sequence into one number: 1801, supplier 1 and first
        // certificate give 180111; 1802, supplier 3 and third give 180233. Codes stay unique only
        // while supplier codes and certificates per supplier keep to one digit.
        const int codcrc = numlic * 100 + codif * 10 + ++k;
        // Valid from 15 January to 15 July, which spans the session and the homologation of every
        // bidding here.
        Insert(c, "DESFORCRC",
               {{"CODCRC", codcrc},
                {"CODIF", codif},
                {"DESCCERTIDAO", QLatin1String(t)},
                {"DOCNUMCRC", QStringLiteral("%1%2").arg(codif).arg(codcrc)},
                {"DATAEMICRC", QDate(2018, 1, 15)},
                {"DATAFIM", QDate(2018, 7, 15)}});
        // Ties the certificate just inserted to the session in which it was presented.
        Insert(c, "DESFORCRC_LIC", {{"NUMLIC", numlic}, {"CODIF", codif}, {"CODCRC", codcrc}, {"SESSAO", 1}});
    }
}

// The participant's final price of the proposal `itemp` (the winner's SUBEM 1).
void Preco(TFDConnection &c, int numlic, int codif, int itemp, int quantidade, const char *unitario,
           int colocacao, const char *desconto = "0") {
    // The same value goes into the proposal and the final price. For a lot or global proposal,
    // callers pass quantity 1 and the total as `unitario`.
    const Currency valor = Reais(unitario);
    Insert(c, "CADPRO_PROPOSTA",
           {{"PK_CADPRO_PROPOSTA", NewPk(c)},
            {"NUMLIC", numlic},
            {"CODIF", codif},
            {"SESSAO", 1},
            {"STATUS", "C"},
            {"ITEMP", itemp},
            {"SUBEM", QString::number(colocacao)},
            {"VAUN1", Cur(valor)},
            {"QUAN1", Cur(Currency::FromInt(quantidade))}});
    // `desconto` is converted like a price and stored in PERCF; callers that leave it out get 0,
    // and 1801 passes a negative one.
    Insert(c, "CADPRO_FINAL",
           {{"PK_CADPRO_FINAL", NewPk(c)},
            {"NUMLIC", numlic},
            {"CODIF", codif},
            {"ITEMP", itemp},
            {"STATUS", "C"},
            {"SUBEM", QString::number(colocacao)},
            {"ULT_SESSAO", 1},
            {"VAUNF", Cur(valor)},
            {"PERCF", Cur(Reais(desconto))}});
}

} // namespace

// Each bidding follows the same order: header with session, items with quotation, status of each
// proposal, participants, then prices. Suppliers are named by code only, so 1, 2 and 3 must
// already exist.
void FillContabilLicitacao2018(TFDConnection &c) {
    // Inserted first, as every ItemCotado call puts its item on this centre; the waiver in
    // FillContabilDispensa2018 uses it as well.
    Insert(c, "CENTROCUSTO",
           {{"PK_CENTROCUSTO", NewPk(c)},
            {"CODCCUSTO", kCentroCompras},
            {"EMPRESA", kEntidadePrincipal},
            {"PODER", "02"},
            {"ORGAO", "002"},
            {"UNIDADE", "02"},
            {"DESCR", QStringLiteral("Departamento de Compras")}});
    // Shared homologation date of the biddings meant for March; 1804 passes its own.
    const QDate marco(2018, 3, 12);

    // 1801: price registry of school supplies, two lots.
    Processo(c, 1801, "PP01", QStringLiteral("Menor Preco Global"), marco,
             QStringLiteral("Registro de preços de material escolar"), {{"REGISTROPRECO", "S"}});
    Insert(c, "CADLOTELIC",
           {{"NUMLIC", 1801}, {"LOTELIC", 1}, {"DESCR", QStringLiteral("Lote 1 - Papelaria")}});
    Insert(c, "CADLOTELIC", {{"NUMLIC", 1801}, {"LOTELIC", 2}, {"DESCR", QStringLiteral("Lote 2 - Água")}});
    ItemCotado(c, 1801, 1, "000.120", 1, 300, "24.9");
    // The same product as item 1 at another price, which is allowed because items are told apart
    // by number, not by product.
    ItemCotado(c, 1801, 2, "000.120", 1, 100, "22.5");
    ItemCotado(c, 1801, 3, "000.001", 2, 1000, "1.85");
    // Proposals 1 and 2 stand for lots 1 and 2, so three items lead to only two status rows.
    Status(c, 1801, 1, -1, 1);
    Status(c, 1801, 2, -1, 2);
    for (int codif : {1, 2})
        Participante(c, 1801, codif, true);
    // Lot totals, to be compared with the sum of the quoted items: lot 1 is 7470.00 + 2250.00 =
    // 9720.00 and goes for 9200.00, ahead of 9500.00. Lot 2 is quoted at 1850.00 and goes to
    // supplier 2, its only bidder, for 1780.00.
    Preco(c, 1801, 1, 1, 1, "9200.0", 1, "-2.5");
    Preco(c, 1801, 2, 1, 1, "9500.0", 2);
    Preco(c, 1801, 2, 2, 1, "1780.0", 1);
    Insert(c, "LICITCOMISS", {{"NUMLIC", 1801}, {"CODCOMISS", kComissao}, {"CODIGO", 1}});
    Insert(c, "PARECERLIC",
           {{"CODPARECER", 1801},
            {"NUMLIC", 1801},
            {"SESSAO", 1},
            {"PARECERDT", QDate(2018, 2, 9)},
            {"PARECER", "J"},
            {"PARECERRESP", QStringLiteral("Lúcia Campos")},
            {"PARECERRESPDOC", QStringLiteral("321.654.987-00")},
            {"PARECERRESPTPDOC", "C"}});

    // 1802: invitation judged by item, three invited participants.
    Processo(c, 1802, "CCO2", QStringLiteral("Menor Preco Unitario"), marco,
             QStringLiteral("Aquisição de água mineral para as escolas"));
    ItemCotado(c, 1802, 1, "000.001", 0, 800, "1.9");
    ItemCotado(c, 1802, 2, "000.120", 0, 50, "25.0");
    Status(c, 1802, 1, 1, 0);
    Status(c, 1802, 2, 2, 0);
    // All three are accredited with certificates, but only 3 and 1 get prices below, so supplier 2
    // takes part without a proposal.
    for (int codif : {1, 2, 3})
        Participante(c, 1802, codif, true);
    // The quantities 800 and 50 repeat those given to ItemCotado above and must change with them.
    // Supplier 3 wins both items: 1.72 against 1.8, and 23.8 against 24.1.
    for (int itemp : {1, 2}) {
        Preco(c, 1802, 3, itemp, itemp == 1 ? 800 : 50, itemp == 1 ? "1.72" : "23.8", 1);
        Preco(c, 1802, 1, itemp, itemp == 1 ? 800 : 50, itemp == 1 ? "1.8" : "24.1", 2);
    }

    // 1803: price survey for the whole lot of cleaning services, one global proposal.
    Processo(c, 1803, "TOM3", QStringLiteral("Menor Preco Global"), marco,
             QStringLiteral("Serviços de limpeza das unidades de saúde"));
    ItemCotado(c, 1803, 1, "000.001", 0, 200, "1.75");
    ItemCotado(c, 1803, 2, "000.120", 0, 20, "26.0");
    // One proposal over both items with no lot: `item` is -1 and the lot stays null.
    Status(c, 1803, 1, -1, 0);
    Participante(c, 1803, 2, true);
    // The global price 840.00 stands against a quoted total of 350.00 + 520.00 = 870.00.
    Preco(c, 1803, 2, 1, 1, "840.0", 1);

    // 1804: homologated in April, outside the files of March.
    Processo(c, 1804, "PP01", QStringLiteral("Menor Preco Unitario"), QDate(2018, 4, 9),
             QStringLiteral("Aquisição de papel sulfite"));
    // This bidding stops at the item and its status, with no participant or price rows.
    ItemCotado(c, 1804, 1, "000.120", 0, 40, "24.0");
    Status(c, 1804, 1, 1, 0);

    // 1805: adhesion to the price registry of the regional consortium.
    Processo(c, 1805, "PP01", QStringLiteral("Menor Preco Unitario"), marco,
             QStringLiteral("Adesão à ata de registro de preços de papel sulfite"),
             {{"REGISTROPRECO", "S"},
              {"CARONA", "S"},
              {"PROCLIC_ORGAO_CARONA", "0031"},
              {"NOME_ORGAO_CARONA_RP", QStringLiteral("Consórcio Intermunicipal do Vale da Serra")},
              {"DTAUTORIZA_CARONA_RP", QDate(2018, 2, 14)},
              {"DISCR10", "31/12/2018"}});
    ItemCotado(c, 1805, 1, "000.120", 0, 120, "23.9");
    Status(c, 1805, 1, 1, 0);
    // The supplier is recorded without certificates, the one such case here.
    Participante(c, 1805, 2, false);
    // Judged by item, so the true quantity 120 and the unit price are passed: 2808.00 against the
    // quoted 2868.00.
    Preco(c, 1805, 2, 1, 120, "23.4", 1, "1.5");
}

// Called separately from FillContabilLicitacao2018, but it needs the purchasing cost centre
// inserted there, so it belongs after it. An empty criterion is passed because no judgement type
// applies, and the article text reaches both header tables through `extra`.
void FillContabilDispensa2018(TFDConnection &c) {
    // 1806: waiver for bottled water, with its quotation and budget line, its supplier and its person
    // in charge.
    Processo(c, 1806, "DI01", QString(), QDate(2018, 3, 14),
             QStringLiteral("Aquisição emergencial de água mineral"),
             {{"ARTIGO_INCISO", QStringLiteral("ART. 24, INCISO II")}});
    ItemCotado(c, 1806, 1, "000.001", 0, 400, "1.85");
    Status(c, 1806, 1, 1, 0);
    Participante(c, 1806, 3, true);
    // The single supplier is first at 1.79 for 400 units, 716.00 against the 740.00 quoted.
    Preco(c, 1806, 3, 1, 400, "1.79", 1);
}

} // namespace demo
