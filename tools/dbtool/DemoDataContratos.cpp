// The initial contract and the price-registry adhesion of the demo city hall: a 2021 contract with
// its commitments, a 2021 commitment that stands for the contract of a waiver, a 2023 purchase order
// and an adhesion with the entity's own quotations, each of a procurement already sent to the court.
#include "DemoComum.h"

namespace demo {

namespace {

// Stands in as the content of the ARQDIGITAL and DOCUMENTO columns below: a PDF header, a comment
// and the end marker, with no page objects between them.
const QByteArray kPdf("%PDF-1.4\n% documento de demonstração\n%%EOF\n");

// Turns a supplier code into the DESFOR key that the FK columns want. The row has to exist before
// the call: 601 is inserted below, while 2 and 5 must already be in the table when
// FillContabilContratos starts.
qint64 PkDesfor(TFDConnection &c, int codif) {
    return c.ExecSQLScalar(QStringLiteral("SELECT PK_DESFOR FROM DESFOR WHERE CODIF = :C"), {{"C", codif}})
        .toLongLong();
}

// A procurement sent to the court, its bidding and the winning price of its one item.
struct TLicitacaoDemo {
    // numlic is the CADLIC number that the child rows repeat; nlicitacao goes to CADLICITACAO
    // alone. Later rows differ in which of the two their own NUMLIC holds: the contract and the
    // commitments carry 6601 or 6602, the order and the adhesion rows 603 or 604.
    int numlic, nlicitacao, codmod;
    // A null gera or envio is written as NULL. The texts other than discr are read as Latin-1, so
    // keep them plain ASCII; discr is read as UTF-8 and may have accents.
    const char *proclic, *ano, *gera, *envio, *discr;
};

// Builds one procurement from parent to child rows and returns its CADLIC key. The item is fixed:
// number 1, product 000.001, quantity 400, won whole by fornecedor at preco. The modlicano row is
// expected to exist already.
qint64 Licitacao(TFDConnection &c, const TLicitacaoDemo &l, qint64 modlicano, int fornecedor, Currency preco) {
    const qint64 pk = NewPk(c);
    // The year text also gives the dates, so "2021" becomes 1 and 10 February 2021; a text that is
    // no number gives year 0, which QDate holds as invalid. CODTCE is "9" before the number, 601
    // giving "9601", and stays NULL together with ENVIOTCE when envio is null, as for 604.
    Insert(c, "CADLIC",
           {{"PK_CADLIC", pk},
            {"NUMLIC", l.numlic},
            {"EMPRESA", kEntidadePrincipal},
            {"PROCLIC", QLatin1String(l.proclic)},
            {"PROCESSO", QString::number(l.numlic)},
            {"PROCESSO_ANO", QLatin1String(l.ano)},
            {"ANO", QLatin1String(l.ano)},
            {"DATAE", QDate(QString::fromLatin1(l.ano).toInt(), 2, 1)},
            {"DTENV", QDate(QString::fromLatin1(l.ano).toInt(), 2, 10)},
            {"CODMOD", l.codmod},
            {"FK_MODLICANO", modlicano},
            {"MODLIC", l.codmod == 5 ? "DI01" : "PE01"},
            {"COMP", "3"},
            {"GERA_CONTRATO_TCE", l.gera ? QVariant(QLatin1String(l.gera)) : QVariant()},
            {"REGISTROPRECO", "N"},
            {"CODTCE", l.envio ? QVariant(QStringLiteral("9%1").arg(l.numlic)) : QVariant()},
            {"ENVIOTCE", l.envio ? QVariant(QLatin1String(l.envio)) : QVariant()},
            {"ESPECIETCE", 1},
            {"ESPECIETCE_NRO", 101},
            {"DISCR", QString::fromUtf8(l.discr)},
            {"DISCR7", "MENOR PRECO UNITARIO"},
            {"DISCR9", QStringLiteral("Em até 30 dias")},
            {"PRAZOEXTP", "D"},
            {"PRAZOEX", 30}});
    // This key is not returned. Callers that need it for FK_CADLICITACAO select it by NLICITACAO,
    // so that number must be unique among the procurements.
    Insert(c, "CADLICITACAO",
           {{"PK_CADLICITACAO", NewPk(c)},
            {"FK_CADLIC", pk},
            {"NLICITACAO", l.nlicitacao},
            {"NUMLIC", l.numlic},
            {"EMPRESA", kEntidadePrincipal}});
    Insert(c, "CADLIC_SESSAO",
           {{"PK_CADLIC_SESSAO", NewPk(c)}, {"FK_CADLIC", pk}, {"NUMLIC", l.numlic}, {"SESSAO", 1}});
    // The session key was drawn inside the Insert above and not kept, so it is read back for
    // CADPRO_STATUS. The query filters on NUMLIC alone and relies on the procurement having a
    // single session.
    const qint64 sessao =
        c.ExecSQLScalar(QStringLiteral("SELECT PK_CADLIC_SESSAO FROM CADLIC_SESSAO WHERE NUMLIC = :N"),
                        {{"N", l.numlic}})
            .toLongLong();
    // Drawn before the inserts because later rows point to them: the detail row to item, and
    // CADPRO to both detalhe and final.
    const qint64 item = NewPk(c), detalhe = NewPk(c), final = NewPk(c);
    // The estimate is the winning price plus 0,20. For 601 that is 1,75 + 0,20 = 1,95 a unit and
    // 1,95 * 400 = 780,00 in total, against 700,00 at the winning price.
    Insert(c, "CADPROLIC",
           {{"PK_CADPROLIC", item},
            {"FK_CADLIC", pk},
            {"NUMLIC", l.numlic},
            {"ITEM", 1},
            {"CADPRO", "000.001"},
            {"QUAN1", Cur(Currency::FromInt(400))},
            {"VAMED1", Cur(preco + Reais("0,20"))},
            {"VATOMED1", Cur((preco + Reais("0,20")) * 400)},
            {"FICHA", 101}});
    Insert(c, "CADPROLIC_DETALHE",
           {{"PK_CADPROLIC_DETALHE", detalhe}, {"FK_CADPROLIC", item}, {"NUMLIC", l.numlic}});
    Insert(c, "CADPRO_STATUS",
           {{"NUMLIC", l.numlic},
            {"SESSAO", 1},
            {"ITEMP", 1},
            {"ITEM", 1},
            {"TELAFINAL", "F"},
            {"FK_CADLIC_SESSAO", sessao}});
    // Holds the winner's final unit price. It goes in before CADPRO, whose FK_CADPRO_FINAL refers
    // to it.
    Insert(c, "CADPRO_FINAL",
           {{"PK_CADPRO_FINAL", final},
            {"NUMLIC", l.numlic},
            {"CODIF", fornecedor},
            {"ITEMP", 1},
            {"STATUS", "C"},
            {"SUBEM", "1"},
            {"ULT_SESSAO", 1},
            {"VAUNF", Cur(preco)}});
    // CADPRO is both this table and its product code column. QTDADT repeats the 400 of QUAN1, so
    // change the two together.
    Insert(c, "CADPRO",
           {{"NUMLIC", l.numlic},
            {"CODIF", fornecedor},
            {"CADPRO", "000.001"},
            {"ITEM", 1},
            {"ITEMP", 1},
            {"STATUS", "C"},
            {"SUBEM", "1"},
            {"QTDADT", Cur(Currency::FromInt(400))},
            {"VAUNADT", Cur(preco)},
            {"ULT_SESSAO", 1},
            {"FK_CADPRO_FINAL", final},
            {"FK_CADPROLIC_DETALHE", detalhe}});
    return pk;
}

} // namespace

// The exercise is ignored: the years and numbers are fixed, so a second run on the same database
// would insert the same numbers again. Modalities, people and document templates come first
// because the procurements, contract and documents after them refer to those rows.
void FillContabilContratos(TFDConnection &c, int) {
    // The MODLIC rows for modalities 2 and 5 must be there before this function runs.
    // FillContabilDispensa inserts the one for 5.
    const qint64 pregao =
        c.ExecSQLScalar(QStringLiteral("SELECT PK_MODLIC FROM MODLIC WHERE CODMOD = 2")).toLongLong();
    const qint64 dispensa =
        c.ExecSQLScalar(QStringLiteral("SELECT PK_MODLIC FROM MODLIC WHERE CODMOD = 5")).toLongLong();
    const qint64 anoPregao = NewPk(c), anoDispensa = NewPk(c);
    // The row sets no year, so the 2021 and the 2023 auctions share this one key.
    Insert(c, "MODLICANO",
           {{"PK_MODLICANO", anoPregao}, {"FK_MODLIC", pregao}, {"CODMOD", 2}, {"EMPRESA", 1}});
    Insert(c, "MODLICANO",
           {{"PK_MODLICANO", anoDispensa}, {"FK_MODLIC", dispensa}, {"CODMOD", 5}, {"EMPRESA", 1}});
    // The contract's manager, the managing body of the adhesion and a foreign-free order supplier.
    Insert(c, "DESFOR",
           {{"PK_DESFOR", NewPk(c)},
            {"CODIF", 601},
            {"NOME", QStringLiteral("Rita Fiscal de Contratos")},
            {"INSMF", "321.654.987-00"},
            {"CODTIP", "02"},
            {"UF", "GO"}});
    // Code 602 is what CODIF_ORGAO_CARONA of the adhesion names further down.
    Insert(c, "DESFOR",
           {{"PK_DESFOR", NewPk(c)},
            {"CODIF", 602},
            {"NOME", QStringLiteral("Estado de Goiás")},
            {"INSMF", "01.409.580/0001-38"},
            {"CODTIP", "01"},
            {"UF", "GO"},
            {"CODCIDADE", "5208707"}});
    // CODIGO is the template number that DOCUMENTOS_RTF repeats in TIPO, and CODIGO_TCE is the
    // code beside it. Template 9601 has the same digits as the CODTCE of procurement 601, but
    // nothing here links the two.
    Insert(c, "MODELO_RTF", {{"CODIGO", 9601}, {"TITULO", QStringLiteral("Contrato")}, {"CODIGO_TCE", 21}});
    Insert(c, "MODELO_RTF",
           {{"CODIGO", 9602}, {"TITULO", QStringLiteral("Termo de adesão")}, {"CODIGO_TCE", 24}});
    Insert(c, "MODELO_RTF",
           {{"CODIGO", 9603}, {"TITULO", QStringLiteral("Publicação da adesão")}, {"CODIGO_TCE", 28}});

    // 2021: a contract of an electronic auction, with two commitments.
    const qint64 lic601 = Licitacao(
        c, {601, 6601, 2, "000601/21", "2021", "S", "L2", "Aquisição de água mineral"}, anoPregao, 2, Reais("1,75"));
    const qint64 contrato = NewPk(c);
    // NUMLIC holds the NLICITACAO number, 6601, and not 601. The code "0021/21" is repeated as
    // text in the child rows, under CONTRATO, NUMERO or CHAVE, so it must change in all of them at
    // once.
    Insert(c, "CONTRATOS",
           {{"PK_CONTRATOS", contrato},
            {"CODIGO", "0021/21"},
            {"CONTRATONUM", "21/2021"},
            {"EMPRESA", kEntidadePrincipal},
            {"CODIF", 2},
            {"FK_CODIF", PkDesfor(c, 2)},
            {"NUMLIC", 6601},
            {"FK_CADLICITACAO", c.ExecSQLScalar(QStringLiteral(
                                    "SELECT PK_CADLICITACAO FROM CADLICITACAO WHERE NLICITACAO = 6601"))},
            {"ANO", "2021"},
            {"DTASSI", QDate(2021, 3, 1)},
            {"VIGENI", QDate(2021, 3, 1)},
            {"VIGENF", QDate(2021, 12, 31)},
            {"OBJETO", QStringLiteral("Fornecimento de água mineral às escolas")}});
    // The full quantity won: 400 * 1,75 = 700,00, which the two commitments below add up to.
    Insert(c, "CONTRATOSITEMLICIT",
           {{"CONTRATO", "0021/21"},
            {"ITEM", 1},
            {"CADPRO", "000.001"},
            {"QTD", Cur(Currency::FromInt(400))},
            {"VLUNIT", Cur(Reais("1,75"))}});
    Insert(c, "CONTRATOS_PUBLICACOES",
           {{"FK_CONTRATOS", contrato},
            {"CONTRATO", "0021/21"},
            {"TIPO", "C"},
            {"DTPUB", QDate(2021, 3, 3)},
            {"VEICPUB", 1},
            {"DESCR", QStringLiteral("Extrato do contrato")}});
    // The manager is tied by both key and code, so DESFOR 601 has to be inserted first. The
    // contract code goes in NUMERO here.
    Insert(c, "CONTRATOS_RESPONSAVEL",
           {{"FK_CONTRATOS", contrato},
            {"FK_DESFOR", PkDesfor(c, 601)},
            {"NUMERO", "0021/21"},
            {"CODIF", 601},
            {"TIPO", "F"}});
    Insert(c, "DOCUMENTOS_RTF",
           {{"PK_DOCUMENTOS_RTF", NewPk(c)},
            {"TIPO", 9601},
            {"CHAVE", "0021/21"},
            {"TPARQDIGITAL", "PDF"},
            {"ARQDIGITAL", kPdf}});
    // Gives commitment 96011 on 10 March and 96012 on 10 April, 350 each. They carry the
    // contract's code and its key.
    for (int k = 0; k < 2; ++k)
        Insert(c, "DESPES",
               {{"PK_DESPES", NewPk(c)},
                {"PKEMP", 96011 + k},
                {"FICHA", 101},
                {"NEMPG", 96011 + k},
                {"DATAE", QDate(2021, 3 + k, 10)},
                {"VADEM", Cur(Currency::FromInt(350))},
                {"TPEM", "GL"},
                {"CODIF", 2},
                {"NUMLIC", 6601},
                {"CONTRATO", "0021/21"},
                {"FK_CONTRATOS", contrato},
                {"DOCUMENTO", kPdf}});

    // 2021: a waiver that generates no contract; its commitment stands for one.
    Licitacao(c, {602, 6602, 5, "000602/21", "2021", "N", "DI", "Manutenção de bebedouros"}, anoDispensa, 3,
              Currency::FromInt(120));
    // CONTRATO and FK_CONTRATOS are left out on purpose of the case shown: this commitment has
    // only its procurement, 6602, and its own document.
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 96021},
            {"FICHA", 101},
            {"NEMPG", 96021},
            {"DATAE", QDate(2021, 4, 12)},
            {"VADEM", Cur(Currency::FromInt(480))},
            {"TPEM", "OR"},
            {"CODIF", 3},
            {"NUMLIC", 6602},
            {"DOCUMENTO", kPdf}});
    // Joined to the commitment by PKEMP; 4 * 120 gives the 480 of its VADEM.
    Insert(c, "DESPESITEM",
           {{"PKEMP", 96021},
            {"ITEM", 1},
            {"CADPRO", "000.001"},
            {"QTD", Cur(Currency::FromInt(4))},
            {"VLUNIT", Cur(Currency::FromInt(120))}});

    // 2023: a purchase order of an auction that generates no contract.
    const qint64 lic603 = Licitacao(
        c, {603, 6603, 2, "000603/23", "2023", nullptr, "L2", "Material de limpeza"}, anoPregao, 5, Reais("2,30"));
    const qint64 pedido = NewPk(c);
    // Here NUMLIC is the CADLIC number, 603, while FK_CADLICITACAO is still looked up through
    // 6603.
    Insert(c, "CADPED",
           {{"PK_CADPED", pedido},
            {"NUM", "31"},
            {"NUMPED", "0031/23"},
            {"ANO", "2023"},
            {"DATPED", QDate(2023, 3, 20)},
            {"EMPRESA", kEntidadePrincipal},
            {"CODIF", 5},
            {"FK_DESFOR", PkDesfor(c, 5)},
            {"NUMLIC", 603},
            {"FK_CADLICITACAO", c.ExecSQLScalar(QStringLiteral(
                                    "SELECT PK_CADLICITACAO FROM CADLICITACAO WHERE NLICITACAO = 6603"))}});
    // Orders 100 of the 400 units won, at the winning price: 100 * 2,30 = 230,00. PRCTOT is
    // written out, so it must follow any change of quantity or price.
    Insert(c, "ICADPED",
           {{"PK_ICADPED", NewPk(c)},
            {"FK_CADPED", pedido},
            {"ITEM", 1},
            {"ITEM_LICIT", 1},
            {"CADPRO", "000.001"},
            {"QTD", Cur(Currency::FromInt(100))},
            {"PRCUNT", Cur(Reais("2,30"))},
            {"PRCTOT", Cur(Currency::FromInt(230))}});
    // Tied to the order by FK_CADPED and by its number in CHAVE. It sets RTF and RTF_BKP where the
    // contract's document sets TIPO.
    Insert(c, "DOCUMENTOS_RTF",
           {{"PK_DOCUMENTOS_RTF", NewPk(c)},
            {"RTF", "CADPED"},
            {"RTF_BKP", "DOCUMENTO"},
            {"FK_CADPED", pedido},
            {"FK_CADLIC", lic603},
            {"NUMLIC", 603},
            {"CHAVE", "0031/23"},
            {"TPARQDIGITAL", "PDF"},
            {"ARQDIGITAL", kPdf}});

    // An adhesion to the state's price registry, with two quotations of the entity.
    const qint64 lic604 =
        Licitacao(c, {604, 6604, 2, "000604/21", "2021", nullptr, nullptr, "Adesão: merenda escolar"},
                  anoPregao, 6, Reais("3,10"));
    // Licitacao fills none of these adhesion columns, so they are set afterwards, on the returned
    // key. The registry is dated 30 November 2020 and the VAL date falls one year later.
    c.ExecSQL(
        QStringLiteral("UPDATE CADLIC SET CARONA = 'S', FORMAPARTICIPACAO = :F, DTAUDIENCIAPUBLIC_TCE = :D, "
                       "CODIF_ORGAO_CARONA = 602, ESPECIETCE_ORGAO_CARONA = 2, ANO_ORGAO_CARONA = '2020', "
                       "PROCLIC_ORGAO_CARONA = '45/2020', DT_ATA_ORGAO_CARONA = :ATA, "
                       "JULGAMENTOP_DTDOC_TCE = :VAL, NUMPRO = 45 WHERE PK_CADLIC = :PK"),
        {{"F", QStringLiteral("ÓRGÃO NÃO-PARTICIPANTE")},
         {"D", QDate(2021, 1, 20)},
         {"ATA", QDate(2020, 11, 30)},
         {"VAL", QDate(2021, 11, 30)},
         {"PK", lic604}});
    Insert(c, "CADORC", {{"ID_CADORC", 96040}, {"NUMORC", "4/2021"}, {"DTORC", QDate(2021, 1, 8)}});
    // Links the item to the quotation header, and ITEMORC 1 to the ICADORC line below. It must
    // follow Licitacao, which creates the item row.
    c.ExecSQL(QStringLiteral("UPDATE CADPROLIC SET ID_CADORC = 96040, ITEMORC = 1 WHERE NUMLIC = 604"));
    Insert(c, "ICADORC", {{"ID_CADORC", 96040}, {"ITEM", 1}, {"QTD", Cur(Currency::FromInt(400))}});
    // Suppliers 7 and 8 quote 3,25 and 3,40, so the totals are 1.300,00 and 1.360,00. Both are
    // above the 3,10 of the registry, which comes to 1.240,00 for the same 400 units.
    for (const auto &[codif, valor] : {std::pair{7, Reais("3,25")}, std::pair{8, Reais("3,40")}})
        Insert(c, "VCADORC",
               {{"ID_CADORC", 96040},
                {"ITEM", 1},
                {"CODIF", codif},
                {"VLRUNI", Cur(valor)},
                {"VLRTOT", Cur(valor * 400)}});
    Insert(c, "PUBLICLIC",
           {{"PK_PUBLICLIC", NewPk(c)},
            {"NUMLIC", 604},
            {"DTPUB", QDate(2021, 2, 12)},
            {"TIPOPUBL", QStringLiteral("DOM - Diário Oficial do Município")},
            {"NOMPUBL", QStringLiteral("Diário Oficial")}});
    Insert(c, "RESPFASELIC",
           {{"NUMLIC", 604},
            {"CODIF", 601},
            {"NOME_FASE", QStringLiteral("AD - 5 Adesão a registro de preços")}});
    Insert(c, "PARECERLIC",
           {{"CODPARECER", 96041},
            {"NUMLIC", 604},
            {"PARECERDT", QDate(2021, 2, 5)},
            {"PARECER", "J"},
            {"PARECERRESP", QStringLiteral("Rita Fiscal de Contratos")},
            {"PARECERRESPDOC", "OAB-GO 9876"},
            {"PARECERRESPTPDOC", "O"}});
    Insert(c, "RECURSOLIC", {{"NUMLIC", 604}, {"TRANSFCONV_EST", "N"}, {"TRANSFCONV_FED", "N"}});
    // Both documents share the key "604/2021", number and year, and are told apart by TIPO.
    for (int tipo : {9602, 9603})
        Insert(c, "DOCUMENTOS_RTF",
               {{"PK_DOCUMENTOS_RTF", NewPk(c)},
                {"TIPO", tipo},
                {"CHAVE", "604/2021"},
                {"NUMLIC", 604},
                {"FK_CADLIC", lic604},
                {"TPARQDIGITAL", "PDF"},
                {"ARQDIGITAL", kPdf}});
    (void)lic601;
}

} // namespace demo
