// Work for the court's bidding and pandemic layouts: two pregões of the demo city hall, 120 ready for
// its phase-1 send and 121 sent by phase 1 and ready for phase 2 (two bidders, a winner, the minutes
// PDF); and the pandemic revenue and expense of the exercise on a link marked 'COVID19'.
#include "DemoComum.h"

namespace demo {

namespace {

// Codes shared between the catalogue rows of FillContabilLicitacao and the biddings written by
// Licitacao. Card 101 funds the bidding items and also the pandemic commitment.
constexpr int kCodModPregao = 6, kCodComissao = 120, kFichaItens = 101, kCodifProcuradora = 201;
// `kNlancCovid` is a base, not a number in use: the counter is raised before each insert, so the
// first receipt is 850001.
constexpr int kFichaCovid = 8500, kPkempCovid = 85001, kNlancCovid = 850000;

// Only the header and end marker of a PDF, with no objects or pages: enough to fill the file
// column of the document rows.
const QByteArray kPdf("%PDF-1.4\n% documento de demonstração\n%%EOF\n");

// Writes one whole bidding, from header to documents. `fase1Enviada` decides only the court's
// code, the send data, the award dates and the third document; items, bidders and prices are the
// same either way. The committee, its members, the modality, the attorney, product 000.120 and
// model 9003 are referred to by code, so FillContabilLicitacao inserts them before calling this.
void Licitacao(TFDConnection &c, int ano, int numlic, bool fase1Enviada) {
    // Padding keeps two digits for early years: 2005 gives 05, not 5.
    const QString sufixo = QString::number(ano % 100).rightJustified(2, QLatin1Char('0'));
    // The form in which the document rows name their bidding, such as 121/2026.
    const QString chave = QStringLiteral("%1/%2").arg(numlic).arg(ano);
    // Kept for the children that link by FK_CADLIC (session, items, documents); other tables link
    // by NUMLIC alone, so both must be unique to the bidding.
    const qint64 pk = NewPk(c);
    // A 7 followed by the number padded to five digits: 121 gives 700121. It stays empty for an
    // unsent bidding, and the header then stores null instead of this text.
    const QString codtce =
        fase1Enviada ? QStringLiteral("7%1").arg(numlic, 5, 10, QLatin1Char('0')) : QString();
    // Columns that depend on phase 1 receive an empty QVariant when it was not sent, so the
    // bidding has no award, homologation or send date. When it was, the dates follow in order:
    // session on 20 February, send on the 25th, award on 2 March, homologation on the 4th. PROCLIC
    // joins the padded number and the short year, 000120/26 for 2026, and NUMPRO takes 100 off,
    // giving 20 and 21.
    Insert(
        c, "CADLIC",
        {{"PK_CADLIC", pk},
         {"NUMLIC", numlic},
         {"EMPRESA", kEntidadePrincipal},
         {"PROCLIC", QStringLiteral("%1/").arg(numlic, 6, 10, QLatin1Char('0')) + sufixo},
         {"PROCESSO", QString::number(numlic)},
         {"PROCESSO_ANO", QString::number(ano)},
         {"ANO", QString::number(ano)},
         {"NUMPRO", numlic - 100},
         {"DATAE", QDate(ano, 2, 2)},
         {"DTENV", QDateTime(QDate(ano, 2, 20), QTime(9, 0))},
         {"DTADJ", fase1Enviada ? QVariant(QDateTime(QDate(ano, 3, 2), QTime(0, 0))) : QVariant()},
         {"DTHOM", fase1Enviada ? QVariant(QDateTime(QDate(ano, 3, 4), QTime(0, 0))) : QVariant()},
         {"DISCR", QStringLiteral("Aquisição de material de expediente para as escolas")},
         {"DISCR7", QStringLiteral("MENOR PRECO UNITARIO")},
         {"CODMOD", kCodModPregao},
         {"MODLIC", "PP01"},
         {"COMP", "3"},
         {"CARONA", "N"},
         {"REGISTROPRECO", "N"},
         {"ESPECIETCE", 1000},
         {"ESPECIETCE_NRO", 101},
         {"EXECUCAO_OBRA", QStringLiteral("EMPREITADA POR PREÇO UNITÁRIO")},
         {"CODTCE", fase1Enviada ? QVariant(codtce) : QVariant()},
         {"AUTORIZACAO_TCE", fase1Enviada ? QVariant(codtce) : QVariant()},
         {"ENVIOTCE", fase1Enviada ? QVariant("L1") : QVariant()},
         {"DTENVIO_TCE", fase1Enviada ? QVariant(QDateTime(QDate(ano, 2, 25), QTime(10, 0))) : QVariant()}});

    // Two items of the budget card 101; supplier 1 wins both over supplier 2.
    const struct {
        // Prices are decimal text with a comma, converted by Reais at the point of use. Both
        // offers lie below the reference: item 1 is estimated at 500 x 1,85 = 925,00, won at
        // 850,00 and followed by 900,00.
        int item;
        const char *produto;
        int quantidade;
        const char *referencia, *vencedor, *segundo;
    } itens[] = {{1, "000.001", 500, "1,85", "1,70", "1,80"}, {2, "000.120", 200, "24,90", "23,50", "24,00"}};
    // The one session; the bidder, status and price rows below all say SESSAO 1 or ULT_SESSAO 1.
    Insert(c, "CADLIC_SESSAO",
           {{"PK_CADLIC_SESSAO", NewPk(c)}, {"FK_CADLIC", pk}, {"NUMLIC", numlic}, {"SESSAO", 1}});
    // Both bidders are accredited on the date the header gives in DTENV.
    for (int codif : {1, 2})
        Insert(c, "PROLICS",
               {{"NUMLIC", numlic},
                {"CODIF", codif},
                {"SESSAO", 1},
                {"STATUS", "A"},
                {"DTCREDE", QDate(ano, 2, 20)}});
    for (const auto &i : itens) {
        // Both keys are drawn before the inserts because later rows need them: the detail row
        // points to the item, and each bidder's CADPRO row points to the detail.
        const qint64 pkItem = NewPk(c), pkDetalhe = NewPk(c);
        // VAMED1 is the unit reference and VATOMED1 its product with the quantity: 24,90 x 200 =
        // 4980,00 for item 2.
        Insert(c, "CADPROLIC",
               {{"PK_CADPROLIC", pkItem},
                {"FK_CADLIC", pk},
                {"NUMLIC", numlic},
                {"ITEM", i.item},
                {"CADPRO", QLatin1String(i.produto)},
                {"QUAN1", Cur(Currency::FromInt(i.quantidade))},
                {"VAMED1", Cur(Reais(i.referencia))},
                {"VATOMED1", Cur(Reais(i.referencia) * i.quantidade)},
                {"FICHA", kFichaItens}});
        Insert(c, "CADPROLIC_DETALHE",
               {{"PK_CADPROLIC_DETALHE", pkDetalhe},
                {"FK_CADPROLIC", pkItem},
                {"NUMLIC", numlic},
                {"ITEM_CADPROLIC", i.item}});
        // ITEMP and ITEM carry the same number because the judgement is item by item.
        Insert(c, "CADPRO_STATUS",
               {{"NUMLIC", numlic}, {"SESSAO", 1}, {"ITEMP", i.item}, {"ITEM", i.item}, {"ACEITO", "A"}});
        // The supplier's code doubles as its place: supplier 1 takes `vencedor` and SUBEM 1,
        // supplier 2 takes `segundo` and SUBEM 2. Letting supplier 2 win an item would need the
        // place separated from the code.
        for (int codif : {1, 2}) {
            const Currency valor = Reais(codif == 1 ? i.vencedor : i.segundo);
            const QString colocacao = QString::number(codif);
            Insert(c, "CADPRO_PROPOSTA",
                   {{"PK_CADPRO_PROPOSTA", NewPk(c)},
                    {"NUMLIC", numlic},
                    {"CODIF", codif},
                    {"SESSAO", 1},
                    {"STATUS", "C"},
                    {"ITEMP", i.item},
                    {"SUBEM", colocacao},
                    {"VAUN1", Cur(valor)},
                    {"QUAN1", Cur(Currency::FromInt(i.quantidade))}});
            // Kept in a variable because the CADPRO row below stores it in FK_CADPRO_FINAL.
            const qint64 pkFinal = NewPk(c);
            // The final price repeats the proposal, so the session shows no lowering of bids.
            Insert(c, "CADPRO_FINAL",
                   {{"PK_CADPRO_FINAL", pkFinal},
                    {"NUMLIC", numlic},
                    {"CODIF", codif},
                    {"ITEMP", i.item},
                    {"STATUS", "C"},
                    {"SUBEM", colocacao},
                    {"ULT_SESSAO", 1},
                    {"VAUNF", Cur(valor)}});
            // Written for the runner-up too, told apart from the winner by SUBEM. VATOADT is the
            // bidder's own price times the quantity: 1,70 x 500 = 850,00 for supplier 1 on item 1
            // and 1,80 x 500 = 900,00 for supplier 2.
            Insert(c, "CADPRO",
                   {{"NUMLIC", numlic},
                    {"CODIF", codif},
                    {"CADPRO", QLatin1String(i.produto)},
                    {"ITEM", i.item},
                    {"ITEMP", i.item},
                    {"STATUS", "C"},
                    {"SUBEM", colocacao},
                    {"QUAN1", Cur(Currency::FromInt(i.quantidade))},
                    {"VAUN1", Cur(valor)},
                    {"VAUNADT", Cur(valor)},
                    {"VATOADT", Cur(valor * i.quantidade)},
                    {"ULT_SESSAO", 1},
                    {"FK_CADPRO_FINAL", pkFinal},
                    {"FK_CADPROLIC_DETALHE", pkDetalhe}});
        }
    }

    // People, opinion, committee, resources and the publication.
    const char *fases[] = {"F1 - 1 Autorização para abertura do procedimento licitatório",
                           "F1 - 2 Emissão do edital", "F2 - 1 Adjudicação", "F2 - 2 Homologação"};
    // All four phases are assigned to person 1, including the F2 ones of a bidding whose phase 1
    // has not been sent.
    for (const char *f : fases)
        Insert(c, "RESPFASELIC", {{"NUMLIC", numlic}, {"CODIF", 1}, {"NOME_FASE", QString::fromUtf8(f)}});
    // The bidding number is reused as the opinion's code, which keeps the two opinions apart
    // without a counter.
    Insert(c, "PARECERLIC",
           {{"CODPARECER", numlic},
            {"NUMLIC", numlic},
            {"PARECERDT", QDate(ano, 2, 10)},
            {"PARECER", "J"},
            {"PARECERRESP", QStringLiteral("Lúcia Campos")},
            {"PARECERRESPDOC", QStringLiteral("OAB-GO 12345")},
            {"PARECERRESPTPDOC", "O"}});
    // 1 and 2 are the CODIGO values that FillContabilLicitacao gives the members in array order; a
    // change in their number must be made in both places.
    for (int membro = 1; membro <= 2; ++membro)
        Insert(c, "LICITCOMISS", {{"NUMLIC", numlic}, {"CODCOMISS", kCodComissao}, {"CODIGO", membro}});
    Insert(c, "RECURSOLIC", {{"NUMLIC", numlic}, {"TRANSFCONV_EST", "N"}, {"TRANSFCONV_FED", "N"}});
    Insert(c, "PUBLICLIC",
           {{"PK_PUBLICLIC", NewPk(c)},
            {"NUMLIC", numlic},
            {"DTPUB", QDate(ano, 2, 5)},
            {"TIPOPUBL", QStringLiteral("DOM - Diário Oficial do Município")},
            {"NOMPUBL", QStringLiteral("Diário Oficial de Vila Serena")}});
    // The notice, the publication and (once phase 1 went) the minutes, none uploaded yet.
    QList<int> modelos{9001, 9002};
    // The minutes record a session, so only the bidding ready for phase 2 gets them. Model 9003 is
    // inserted by FillContabilLicitacao before either bidding is written.
    if (fase1Enviada)
        modelos << 9003;
    // Each document names its bidding three ways, by CHAVE, NUMLIC and FK_CADLIC, and holds the
    // same small PDF.
    for (int tipo : modelos)
        Insert(c, "DOCUMENTOS_RTF",
               {{"PK_DOCUMENTOS_RTF", NewPk(c)},
                {"TIPO", tipo},
                {"CHAVE", chave},
                {"NUMLIC", numlic},
                {"FK_CADLIC", pk},
                {"DATADOC", QDate(ano, 3, 1)},
                {"TPARQDIGITAL", "PDF"},
                {"ARQDIGITAL", kPdf}});
}

} // namespace

// Catalogue rows come first, then the two biddings that refer to them, then the extra biddings
// when the year is 2018, and last the pandemic link with its revenue and expense. The 2018
// biddings reuse the committee, attorney and product inserted here, so their call can't move above
// those rows.
void FillContabilLicitacao(TFDConnection &c, int ano) {
    Insert(c, "MODLIC",
           {{"PK_MODLIC", NewPk(c)},
            {"CODMOD", kCodModPregao},
            {"DESCMODLEI", QStringLiteral("PREGÃO PRESENCIAL")},
            {"DESCMOD", QStringLiteral("Pregão Presencial")}});
    // The municipality's attorney, author of the opinions.
    Insert(c, "DESFOR",
           {{"PK_DESFOR", NewPk(c)},
            {"CODIF", kCodifProcuradora},
            {"NOME", QStringLiteral("Lúcia Campos")},
            {"INSMF", QStringLiteral("321.654.987-00")},
            {"CODTIP", "02"},
            {"UF", "GO"},
            {"ESTRANGEIRO", "N"}});
    // The product of item 2 in both biddings, used again by several of the 2018 ones.
    Insert(c, "CADEST",
           {{"CADPRO", "000.120"}, {"DISC1", QStringLiteral("Papel sulfite A4, caixa")}, {"UNID1", "UN"}});
    Insert(c, "MODELO_RTF",
           {{"CODIGO", 9003}, {"TITULO", QStringLiteral("Ata da sessão pública")}, {"CODIGO_TCE", 3}});
    // In force for the whole year, which covers every date of the biddings.
    Insert(c, "COMISSAO",
           {{"CODCOMISS", kCodComissao},
            {"TIPO", QStringLiteral("PERMANENTE")},
            {"PORTARIADECRETO", QStringLiteral("PORTARIA")},
            {"PORTARIA", QStringLiteral("15/%1").arg(ano)},
            {"DATA", QDate(ano, 1, 5)},
            {"DT_INI_VIGE", QDate(ano, 1, 5)},
            {"DT_FIM_VIGE", QDate(ano, 12, 31)}});
    const struct {
        const char *cpf, *nome, *cargo;
    } membros[] = {{"123.456.789-09", "Helena Prado", "PREGOEIRO"},
                   {"987.654.321-00", "Rafael Moura", "MEMBRO"}};
    // Raised before use, so the members are numbered 1 and 2, the numbers Licitacao puts in
    // LICITCOMISS.
    int codigo = 0;
    for (const auto &m : membros)
        Insert(c, "MEMBROS",
               {{"CODCOMISS", kCodComissao},
                {"CODIGO", ++codigo},
                {"CPF", QLatin1String(m.cpf)},
                {"NOME", QString::fromUtf8(m.nome)},
                {"CARGO", QLatin1String(m.cargo)},
                {"CARGOTP", QStringLiteral("SERVIDOR EFETIVO")}});
    // The two numbers must differ, because many child rows have no link to their bidding other
    // than NUMLIC.
    Licitacao(c, ano, 120, false);
    Licitacao(c, ano, 121, true);
    // the procurement files of 2018 carry records of their own
    if (ano == 2018)
        FillContabilLicitacao2018(c);

    // The pandemic link: a transfer received for it and a commitment on it, liquidated and in part paid.
    // Its binding group is health's: "160" in the older codes, 600 in the national ones of 2023 on.
    const QString grupoSaude = ano >= 2023 ? QStringLiteral("600") : QStringLiteral("160");
    const qint64 pkVinculo = NewPk(c);
    // The revenue card and the commitment below join this row by the pair VINGRUPO and VINCODIGO,
    // not by its key, so the pair must be written alike in all three. FILTROPADRAO holds the mark
    // that sets the link apart.
    Insert(c, "VINCODIGO",
           {{"PK_VINCODIGO", pkVinculo},
            {"VINGRUPO", grupoSaude},
            {"VINCODIGO", "000019"},
            {"VINCODIGONOME", QStringLiteral("Enfrentamento da COVID-19")},
            {"FILTROPADRAO", "COVID19"}});
    Insert(c, "RECDIS",
           {{"PK_RECDIS", NewPk(c)},
            {"FICHA", kFichaCovid},
            {"CODRE", "1.7.1.3.50.0.1"},
            {"EMPRESA", kEntidadePrincipal},
            {"EXTRA", "N"},
            {"TOTOR", Cur(Currency::FromInt(30000))},
            {"FONGRUPO", kFonteGrupo},
            {"FONCODIGO", kFonteCodigo},
            {"VINGRUPO", grupoSaude},
            {"VINCODIGO", "000019"}});
    int nlanc = kNlancCovid;
    // Receipts of 10000 on 10 February and 10 April, 20000 together against the 30000 of the card.
    // With one on each side of March, totals up to March and up to April differ.
    for (int m : {2, 4})
        Insert(c, "RECEIT",
               {{"NLANC", ++nlanc},
                {"FICHA", kFichaCovid},
                {"DTLAN", QDate(ano, m, 10)},
                {"VAREC", Cur(Currency::FromInt(10000))},
                {"CONTA", "0001"},
                {"CONTAD", 1}});
    // Kept for the liquidation, which links by FK_DESPES; the payment below links by PKEMP and
    // NUMSUB instead.
    const qint64 pkDespes = NewPk(c);
    // Commitment, liquidation and payment fall in March in that order, on the 12th, 20th and 28th,
    // each smaller than the one before: 12000, 8000 and 5000. That leaves 4000 not liquidated and
    // 3000 liquidated but unpaid.
    Insert(c, "DESPES",
           {{"PK_DESPES", pkDespes},
            {"PKEMP", kPkempCovid},
            {"FICHA", kFichaItens},
            {"NEMPG", kPkempCovid},
            {"DATAE", QDate(ano, 3, 12)},
            {"VADEM", Cur(Currency::FromInt(12000))},
            {"VAORIGINAL", Cur(Currency::FromInt(12000))},
            {"TPEM", "OR"},
            {"CODIF", 3},
            {"VINGRUPO", grupoSaude},
            {"VINCODIGO", "000019"},
            {"PRODU", QStringLiteral("Aquisição de insumos para o enfrentamento da COVID-19")}});
    Insert(c, "VIEWLIQ",
           {{"PK_VIEWLIQ", NewPk(c)},
            {"FK_DESPES", pkDespes},
            {"PKEMP", kPkempCovid},
            {"NUMSUB", 1},
            {"DATAE", QDate(ano, 3, 20)},
            {"VADEM", Cur(Currency::FromInt(8000))},
            {"VAORIGINAL", Cur(Currency::FromInt(8000))},
            {"LOGIN", "demo"}});
    // NUMSUB 1 ties the payment to the liquidation inserted just before, so the two numbers must
    // stay equal.
    Insert(c, "RATEIO_PAGAMENTO",
           {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
            {"EMPRESA", kEntidadePrincipal},
            {"PKEMP", kPkempCovid},
            {"NUMSUB", 1},
            {"DTLAN", QDate(ano, 3, 28)},
            {"CONTA", "0001"},
            {"CONTAD", 1},
            {"VALOR", Cur(Currency::FromInt(5000))}});
}

} // namespace demo
