#include "DemoComum.h"

namespace demo {

namespace {

QVariant Nulo() {
    return QVariant(QMetaType(QMetaType::QString));
}

// Settlements of March with their documents and one annulment, and commitments carried from 2025 with a
// payment and two cancellations on one day.
void FillLiquidacoesERestos(TFDConnection &c, int ano) {
    const int emp = kEntidadePrincipal;
    const struct {
        int pkemp, numsub, dia, valor, numsuba;
        const char *doc;
    } liqs[] = {{1001, 1, 12, 10000, 0, "NF"},
                {1002, 1, 14, 4800, 0, "RECIBO"},
                {1004, 1, 20, 185000, 0, "FOLHA"},
                {1006, 1, 26, 30000, 0, "NF"},
                {1001, 2, 27, -1500, 1, "NF"}};
    for (const auto &l : liqs)
        Insert(c, "VIEWLIQ",
               {{"PK_VIEWLIQ", NewPk(c)},
                {"PKEMP", l.pkemp},
                {"NUMSUB", l.numsub},
                {"NUMSUBA", l.numsuba ? QVariant(l.numsuba) : QVariant(QMetaType(QMetaType::Int))},
                {"DATAE", QDate(ano, 3, l.dia)},
                {"VADEM", Cur(Currency::FromInt(l.valor))},
                {"DOC", QLatin1String(l.doc)},
                {"LOGIN", "DEMO"},
                {"PRODU", QStringLiteral("Liquidação %1 do empenho %2").arg(l.numsub).arg(l.pkemp)}});
    // commitment 1001: an electronic invoice and a paper one; 1002: a receipt
    const struct {
        const char *tipo, *nota, *serie, *chave;
        int valor;
    } notas[] = {{"3", "NF000123", "1", "52260312345678000190550010000001231000001234", 6000},
                 {"1", "NF000456", "", nullptr, 4000}};
    for (const auto &n : notas)
        Insert(c, "NOTA",
               {{"PK_NOTA", NewPk(c)},
                {"PKEMP", 1001},
                {"NUMSUB", 1},
                {"TIPO_PB", QLatin1String(n.tipo)},
                {"NOTA", QLatin1String(n.nota)},
                {"SERIE", QLatin1String(n.serie)},
                {"NFE_CHAVE_ACESSO", n.chave ? QVariant(QLatin1String(n.chave)) : Nulo()},
                {"DTLAN", QDate(ano, 3, 11)},
                {"VLR_BRUTO", Cur(Currency::FromInt(n.valor))},
                {"VALOR", Cur(Currency::FromInt(n.valor))}});
    Insert(c, "VIEWLIQ_DOCFISCAL",
           {{"PK_VIEWLIQ_DOCFISCAL", NewPk(c)},
            {"PKEMP", 1002},
            {"NUMSUB", 1},
            {"TIPODOC", "5"},
            {"NUMDOC", "778"},
            {"DATADOC", QDate(ano, 3, 13)},
            {"VALORDOC", Cur(Currency::FromInt(4800))}});

    // Carried-over commitments of 2025 on a sheet of unpaid commitments.
    Insert(c, "DESDIS",
           {{"PK_DESDIS", NewPk(c)},
            {"FICHA", 950},
            {"EMPRESA", emp},
            {"EXTRA", "R"},
            {"PODER", "02"},
            {"ORGAO", "002"},
            {"UNIDADE", "01"},
            {"CODLO", "0200201"},
            {"BALCO", "321110000"}});
    const struct {
        int pkemp, pkempa, nempg, valor;
        QDate data;
    } restos[] = {{1201, 0, 455, 8000, QDate(ano - 1, 10, 5)},
                  {1202, 0, 612, 2300, QDate(ano - 1, 12, 1)},
                  {1211, 1201, 1211, -300, QDate(ano, 3, 18)},
                  {1212, 1201, 1212, -200, QDate(ano, 3, 18)}};
    for (const auto &d : restos)
        Insert(c, "DESPES",
               {{"PK_DESPES", NewPk(c)},
                {"PKEMP", d.pkemp},
                {"PKEMPA", d.pkempa ? QVariant(d.pkempa) : QVariant(QMetaType(QMetaType::Int))},
                {"FICHA", 950},
                {"NEMPG", d.nempg},
                {"DATAE", d.data},
                {"VADEM", Cur(Currency::FromInt(d.valor))},
                {"VAORIGINAL", d.pkempa ? Nulo() : QVariant(Cur(Currency::FromInt(d.valor)))},
                {"TPEM", d.pkempa ? "AN" : "OR"},
                {"CODIF", 2},
                {"CODLO_ANT", "0200201"},
                {"CFPRO_ANT", "04.122.0001.2001"},
                {"CATEC_ANT", "3.3.90.30.00"},
                {"ANO_RESTO", QString::number(ano - 1)},
                {"FRG", "1"},
                {"FRC", "00"},
                {"VINGRUPO", "100"},
                {"PRODU", QStringLiteral("Resto a pagar %1").arg(d.nempg)}});
    if (ano == 2018) {
        // 612 settled in December 2017 and that settlement annulled in part in March: its annulment's
        // invoice is a document of an earlier exercise's settlement
        const struct {
            int numsub, numsuba, valor;
            QDate data;
        } liqs2017[] = {{1, 0, 2300, QDate(2017, 12, 15)}, {2, 1, -500, QDate(2018, 3, 22)}};
        for (const auto &l : liqs2017)
            Insert(c, "VIEWLIQ",
                   {{"PK_VIEWLIQ", NewPk(c)},
                    {"PKEMP", 1202},
                    {"NUMSUB", l.numsub},
                    {"NUMSUBA", l.numsuba ? QVariant(l.numsuba) : QVariant(QMetaType(QMetaType::Int))},
                    {"DATAE", l.data},
                    {"VADEM", Cur(Currency::FromInt(l.valor))},
                    {"DOC", "NF"},
                    {"PRODU", QStringLiteral("Liquidação %1 do resto a pagar 612").arg(l.numsub)}});
        Insert(c, "NOTA",
               {{"PK_NOTA", NewPk(c)},
                {"PKEMP", 1202},
                {"NUMSUB", 2},
                {"TIPO_PB", "1"},
                {"NOTA", "NF000789"},
                {"SERIE", "1"},
                {"DTLAN", QDate(2018, 3, 22)},
                {"VALOR", Cur(Currency::FromInt(-500))}});
    }
    Insert(c, "VIEWLIQ",
           {{"PK_VIEWLIQ", NewPk(c)},
            {"PKEMP", 1201},
            {"NUMSUB", 3},
            {"DATAE", QDate(ano, 3, 9)},
            {"VADEM", Cur(Currency::FromInt(1000))},
            {"DOC", "FOLHA"},
            {"PRODU", QStringLiteral("Liquidação do resto a pagar 455")}});
    Insert(c, "RATEIO_PAGAMENTO",
           {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
            {"EMPRESA", emp},
            {"PKEMP", 1201},
            {"NUMSUB", 3},
            {"NEMPG", 455},
            {"DTLAN", QDate(ano, 3, 19)},
            {"VALOR", Cur(Currency::FromInt(1000))}});
}

// Payments of March on a bank account with its court codes: a budget order with a withheld tax, the
// payroll order, a carried-over commitment's payment, the payment of the withheld tax (extra-budget),
// a payment made in full by discount, and the partial annulment of the first order.
void FillPagamentos(TFDConnection &c, int ano) {
    const int emp = kEntidadePrincipal;
    ContaDePagamentos(c, "0301", emp, "0200201", "123456", QStringLiteral("Conta de pagamentos"));
    Insert(c, "TIPO_DOC_FINANCEIRO", {{"CODIGO", 21}, {"DESCR", QStringLiteral("Cheque")}});
    Insert(c, "TIPO_DOC_FINANCEIRO",
           {{"CODIGO", 22}, {"DESCR", QStringLiteral("Transferência Eletrônica (TED)")}});
    // the withheld service tax: extra-budget account 801 (a retention, its court type, subtype and split)
    // with its receipt and payment sheets
    Insert(c, "EXTRA",
           {{"PK_EXTRA", NewPk(c)},
            {"EMPRESA", emp},
            {"EXTRA", 801},
            {"CODLO_EX", "0200201"},
            {"BALCO", "211200"},
            {"DESCRICAO", QStringLiteral("ISS Retido na Fonte")},
            {"TIPO_TCE", "01"},
            {"SUBTIPO_TCE", 1},
            {"SEQ_TCE", "001"}});
    Insert(
        c, "RECDIS",
        {{"PK_RECDIS", NewPk(c)}, {"FICHA", 8101}, {"EMPRESA", emp}, {"EXTRA", "S"}, {"FICHA_EXTRA", 801}});
    Insert(c, "DESDIS",
           {{"PK_DESDIS", NewPk(c)},
            {"FICHA", 8102},
            {"EMPRESA", emp},
            {"EXTRA", "S"},
            {"FICHA_EXTRA", 801},
            {"BALCO", "211200"}});
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 1301},
            {"FICHA", 8102},
            {"NEMPG", 1301},
            {"DATAE", QDate(ano, 3, 20)},
            {"VADEM", Cur(Currency::FromInt(500))},
            {"TPEM", "OR"},
            {"CODIF", 2},
            {"PRODU", QStringLiteral("Recolhimento do ISS retido em março")}});
    // settlements paid here that the settlement demo does not hold yet
    Insert(c, "VIEWLIQ",
           {{"PK_VIEWLIQ", NewPk(c)},
            {"PKEMP", 1202},
            {"NUMSUB", 1},
            {"DATAE", QDate(ano, 3, 5)},
            {"VADEM", Cur(Currency::FromInt(2300))},
            {"DOC", "FOLHA"},
            {"PRODU", QStringLiteral("Liquidação do resto a pagar 612")}});
    struct TPagamento {
        int ordpg, seq, pkemp, numsub, numliq, dia, valor, cheque, tipoDoc;
        const char *cheqn, *produ, *idFolha;
        int desconto;
    };
    const TPagamento pagamentos[] = {
        {5001, 1, 1001, 1, 1, 16, 10000, 7001, 22, "7001", "Pagamento das notas fiscais 123 e 456", nullptr,
         0},
        {5002, 2, 1004, 1, 1, 25, 185000, 7002, 22, "7002", "Folha de pagamento de março", "202603000001234",
         0},
        {5003, 3, 1202, 1, 1, 9, 2300, 7003, 21, "000153", "Pagamento do resto a pagar 612", nullptr, 0},
        {5004, 4, 1301, 1, 1, 20, 500, 7004, 22, "7004", "Recolhimento do ISS retido", nullptr, 0},
        {5005, 5, 1002, 1, 1, 18, 4800, 7005, 21, "DESCONTO", "Quitação por desconto em folha", nullptr,
         4800}};
    for (const TPagamento &p : pagamentos)
        PagamentoDemo(c, {emp, p.ordpg, p.seq, p.pkemp, p.numsub, p.numliq, p.pkemp == 1202 ? 612 : p.pkemp,
                          p.pkemp == 1004 ? 1 : 2, QDate(ano, 3, p.dia), Currency::FromInt(p.valor),
                          Currency::FromInt(p.desconto), p.cheque, p.tipoDoc, QLatin1String(p.cheqn),
                          QString::fromUtf8(p.produ), p.idFolha ? QVariant(QLatin1String(p.idFolha)) : Nulo(),
                          "0301"});
    // 1,500.00 of the first order annulled on the 27th, with its share of the withheld tax
    Insert(c, "DESSUB",
           {{"PK_DESSUB", NewPk(c)},
            {"PKEMP", 1001},
            {"NUMSUB", 2},
            {"NUMSUBA", 1},
            {"NUMLIQ", 1},
            {"VADEM", Cur(-Currency::FromInt(1500))},
            {"DTPAG", QDate(ano, 3, 27)}});
    Insert(c, "SUBORD", {{"ORDPG", 5001}, {"PKEMP", 1001}, {"NUMSUB", 2}});
    Insert(c, "CHEQORD", {{"CHEQORD", 7011}, {"VALOR", Cur(-Currency::FromInt(1500))}, {"ORDPG", 5001}});
    Insert(c, "RATEIO_PAGAMENTO",
           {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
            {"ORDPG", 5001},
            {"ORDPGSEQ", 11},
            {"EMPRESA", emp},
            {"PKEMP", 1001},
            {"NUMSUB", 2},
            {"NEMPG", 1001},
            {"DTLAN", QDate(ano, 3, 27)},
            {"VALOR", Cur(-Currency::FromInt(1500))},
            {"CONTA", "0301"},
            {"CONTAD", 1},
            {"CHEQORDR", 7011},
            {"CHEQN", "7001"},
            {"TIPODOCFINAN", 22}});
    const struct { int nlanc, dia, numsub, valor; } retencoes[] = {{88001, 16, 1, 500}, {88002, 27, 2, -75}};
    for (const auto &x : retencoes)
        Insert(c, "RECEIT",
               {{"NLANC", x.nlanc},
                {"FICHA", 8101},
                {"DTLAN", QDate(ano, 3, x.dia)},
                {"VAREC", Cur(Currency::FromInt(x.valor))},
                {"PKEMP", 1001},
                {"NUMSUB", x.numsub}});
}

} // namespace

// Demo data of the 2026 monthly files, for March: the responsible persons of every kind, budget
// alterations under two laws and their decrees, works with inspectors, commitments of every modality
// and their annulments and work links.
void FillContabilMensal(TFDConnection &c, int ano) {
    TDemoRandom r(kSeed + 18u + std::uint32_t(ano));
    const int emp = kEntidadePrincipal;

    c.ExecSQL(QStringLiteral("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = :L WHERE EMPRESA = :E AND DB = :DB"),
              {{"L", QStringLiteral("https://transparencia.vilaserena.go.gov.br")}, {"E", emp}, {"DB", kDb}});

    // Responsible persons of the city hall beyond the four of every entity: the legal sector (type 6,
    // with its bar number), the internal-audit assistant (type 5) and a controller whose mandate starts
    // in the middle of March (type 3).
    struct TResp {
        int codigo;
        const char *tipo, *cargo;
        QDate inicio, fim;
        const char *oab;
    };
    const TResp resps[] = {{6, "5 - Auxiliar de Controle", "Auxiliar de Controle", QDate(ano, 1, 1),
                            QDate(ano, 12, 31), nullptr},
                           {7, "6 - Setor Jurídico", "Procurador(a) Jurídico(a)", QDate(ano - 1, 11, 15),
                            QDate(ano, 12, 31), "45678"},
                           {8, "3 - Controle Interno", "Controlador(a) Interno(a)", QDate(ano, 3, 16),
                            QDate(ano, 12, 31), nullptr}};
    for (const TResp &p : resps)
        Insert(c, "RESPONSAVEIS",
               {{"EMPRESA", emp},
                {"CODIGO", p.codigo},
                {"NOME", Pessoa(r)},
                {"CPF", Cpf(r.Digits(9))},
                {"CARGO", QString::fromUtf8(p.cargo)},
                {"TIPO_RESP", QString::fromUtf8(p.tipo)},
                {"ENDERECO", QStringLiteral("Rua %1").arg(QString::fromUtf8(r.Of(kSobrenomes)))},
                {"NUMERO", QString::number(r.Between(10, 999))},
                {"BAIRRO", QStringLiteral("Centro")},
                {"MUNICIPIO", QString::fromUtf8(kMunicipio)},
                {"ESTADO", "GO"},
                {"CEP", QStringLiteral("76%1").arg(r.Digits(6))},
                {"DDDFONE", "62"},
                {"FONE", QStringLiteral("3%1").arg(r.Digits(7))},
                {"EMAIL", QStringLiteral("responsavel%1@vilaserena.go.gov.br").arg(p.codigo)},
                {"ATIVO", "S"},
                {"DATA_INICIO", p.inicio},
                {"DATA_FIM", p.fim},
                {"ESCOLARIDADE", 12},
                {"OAB", p.oab ? QVariant(QLatin1String(p.oab)) : Nulo()},
                {"UFOAB", p.oab ? QVariant("GO") : Nulo()},
                {"PROVIMENTO", "01"},
                {"RESP_EMP", "N"},
                {"RESP_LIQ", "N"},
                {"RESP_PAG", "N"}});
    c.ExecSQL(QStringLiteral("ALTER SEQUENCE GEN_RESPONSAVEIS_ID RESTART WITH 8"));

    // Lines of their own: works (4.4.90.51), a special credit of zero dotation (3.3.90.39, "ES") and
    // personnel (3.1.90.11).
    struct TLinhaDemo {
        int ficha;
        const char *unidade, *grupo, *modalidade, *elemento, *credito;
        int dotac;
    };
    const TLinhaDemo linhas[] = {{901, "04", "4", "90", "51", "OR", 900000},
                                 {902, "02", "3", "90", "39", "ES", 0},
                                 {903, "01", "1", "90", "11", "OR", 1200000}};
    for (const TLinhaDemo &l : linhas) {
        const QString codlo = QStringLiteral("02002") + QLatin1String(l.unidade);
        Insert(c, "DESDIS",
               {{"PK_DESDIS", NewPk(c)},
                {"FICHA", l.ficha},
                {"EMPRESA", emp},
                {"EXTRA", "N"},
                {"PODER", "02"},
                {"ORGAO", "002"},
                {"UNIDADE", QLatin1String(l.unidade)},
                {"CODLO", codlo},
                {"PROGRAMA", "0001"},
                {"FUNCAO", "04"},
                {"SUBFUNCAO", "122"},
                {"PROJATIV", l.elemento == QLatin1String("51") ? "1001" : "2001"},
                {"CATEGORIA", l.grupo == QLatin1String("4") ? "4" : "3"},
                {"GRUPO", QLatin1String(l.grupo)},
                {"MODALIDADE", QLatin1String(l.modalidade)},
                {"ELEMENTO", QLatin1String(l.elemento)},
                {"DESDOBRO", "00"},
                {"FONGRUPO", kFonteGrupo},
                {"FONCODIGO", kFonteCodigo},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"},
                {"DOTAC", Cur(Currency::FromInt(l.dotac))},
                {"CREDITO", QLatin1String(l.credito)},
                {"RPROC", "N"}});
    }

    // Two laws (supplementary credits and reallocations), a plan-amending law, and three decrees.
    Insert(c, "AUTORCAM",
           {{"PK_AUTORCAM", NewPk(c)},
            {"LEI", "1650"},
            {"DTLEI", QDate(ano, 2, 20)},
            {"TIPOLEI", "SUP"},
            {"AUTPERC", Cur(Currency::FromInt(10))}});
    Insert(c, "AUTORCAM",
           {{"PK_AUTORCAM", NewPk(c)},
            {"LEI", "1651"},
            {"DTLEI", QDate(ano, 2, 25)},
            {"TIPOLEI", "REM"},
            {"AUTPERC", Cur(Currency::FromInt(5))}});
    struct TDecreto {
        int decreto;
        const char *numero, *lei, *tipoMov;
        QDate data, dataLei;
    };
    const TDecreto decretos[] = {{1, "7", "1650", "S", QDate(ano, 3, 5), QDate(ano, 2, 20)},
                                 {2, "8", "1651", "R", QDate(ano, 3, 12), QDate(ano, 2, 25)},
                                 {3, "9", "1652", "S", QDate(ano, 3, 20), QDate(ano, 3, 2)}};
    for (const TDecreto &d : decretos)
        Insert(c, "CADDECRETO",
               {{"DECRETO", d.decreto},
                {"DECRETONUM", QLatin1String(d.numero)},
                {"DTLAN", d.data},
                {"LEI", QLatin1String(d.lei)},
                {"DTLEI", d.dataLei},
                {"TIPOMOV", QLatin1String(d.tipoMov)}});
    // The plan-amending law came with decree 3 (number 9): its register names the decree by number and,
    // in a second row, by key, so that the law is found whichever of the two an exercise reads.
    for (const char *decreto : {"9", "3"})
        Insert(c, "PPA_CADASTRO",
               {{"LEI", "1653"},
                {"DTLEI", QDate(ano, 3, 1)},
                {"DECRETO", decreto},
                {"EXERCDECRETO", QString::number(ano)}});

    // Alterations: supplementation and annulment under decree 7, reallocation under decree 8, and the
    // opening of the special credit under decree 9 (two on one day, numbered 1 and 2 in the file).
    struct TAlt {
        int nlanc, ficha, dia, ie, decreto;
        int valor;
    };
    const TAlt alts[] = {{1, 101, 5, 3, 1, 15000},  {2, 102, 5, 1, 1, -15000}, {3, 103, 12, 9, 2, 8000},
                         {4, 104, 12, 9, 2, -8000}, {5, 902, 20, 2, 3, 30000}, {6, 901, 20, 3, 3, 50000}};
    for (const TAlt &a : alts)
        Insert(c, "DESALD",
               {{"NLANC", a.nlanc},
                {"FICHA", a.ficha},
                {"DTLAN", QDate(ano, 3, a.dia)},
                {"VALOR", Cur(Currency::FromInt(a.valor))},
                {"IE", a.ie},
                {"DECRETO", a.decreto}});

    // Works with their inspectors; the second has an inspection that ended before March's end.
    Insert(c, "CADFISCAL",
           {{"CODIGO", 1}, {"NOME", Pessoa(r)}, {"CPF", Cpf(r.Digits(9))}, {"DTFIM", QDate(ano, 12, 31)}});
    Insert(c, "CADFISCAL",
           {{"CODIGO", 2}, {"NOME", Pessoa(r)}, {"CPF", Cpf(r.Digits(9))}, {"DTFIM", QDate(ano, 2, 28)}});
    struct TObra {
        int numero;
        const char *descricao, *unidade, *local;
        int quant, fiscal;
        QDate fimFiscal;
    };
    const TObra obras[] = {{1, "Pavimentação asfáltica da Rua das Palmeiras", "21 - Metro quadrado",
                            "Rua das Palmeiras", 3500, 1, QDate(ano, 12, 31)},
                           {2, "Construção da Unidade Básica de Saúde do Jardim Primavera", "11 - Unidade",
                            "Avenida Brasil, 1200", 1, 2, QDate(ano, 2, 28)}};
    for (const TObra &o : obras) {
        Insert(c, "CADOBRA",
               {{"SEQUENCIAL", o.numero},
                {"NUMERO", o.numero},
                {"ANO", QString::number(ano)},
                {"EMPRESA", emp},
                {"CODLO", "0200204"},
                {"DESCRICAO", QString::fromUtf8(o.descricao)},
                {"LAT_INICIAL", Cur(Currency::FromScaled(-166869, 4))},
                {"LONG_INICIAL", Cur(Currency::FromScaled(-492643, 4))},
                {"UNIDADE", QString::fromUtf8(o.unidade)},
                {"QUANT", Cur(Currency::FromInt(o.quant))},
                {"LOCALIZACAO", QString::fromUtf8(o.local)},
                {"BAIRRO", QStringLiteral("Centro")},
                {"VALOR", Cur(Currency::FromInt(850000))}});
        Insert(c, "CADOBRAFISCAL", {{"NUMOBRA", o.numero}, {"NUMFISCAL", o.fiscal}, {"DTFIM", o.fimFiscal}});
    }

    // Procurement: a dispensation (with its legal basis) and an electronic auction with a contract.
    Insert(c, "MODLIC",
           {{"PK_MODLIC", NewPk(c)}, {"CODMOD", 1}, {"DESCMODLEI", QStringLiteral("DISPENSA DE LICITAÇÃO")}});
    Insert(c, "MODLIC",
           {{"PK_MODLIC", NewPk(c)}, {"CODMOD", 2}, {"DESCMODLEI", QStringLiteral("PREGÃO ELETRÔNICO")}});
    const struct {
        int numlic, codmod;
        const char *proclic, *inciso;
    } licitacoes[] = {{1, 1, "000012/26", "Art. 75, inciso II"}, {2, 2, "000020/26", nullptr}};
    for (const auto &l : licitacoes) {
        Insert(c, "CADLIC",
               {{"PK_CADLIC", NewPk(c)},
                {"NUMLIC", l.numlic},
                {"EMPRESA", emp},
                {"PROCLIC", QLatin1String(l.proclic)},
                {"CODMOD", l.codmod},
                {"ARTIGO_INCISO", l.inciso ? QVariant(QLatin1String(l.inciso)) : Nulo()}});
        Insert(c, "CADLICITACAO",
               {{"PK_CADLICITACAO", NewPk(c)},
                {"NLICITACAO", l.numlic},
                {"NUMLIC", l.numlic},
                {"EMPRESA", emp},
                {"OBRA", "N"}});
    }
    Insert(c, "CONTRATOS",
           {{"PK_CONTRATOS", NewPk(c)},
            {"CODIGO", "C0001"},
            {"CONTRATONUM", "12"},
            {"EMPRESA", emp},
            {"CODIF", 2},
            {"NUMLIC", 2},
            {"ANO", QString::number(ano)},
            {"ASSUNTO", "01"},
            {"FUNDLEGAL", QStringLiteral("Lei 14.133/2021")},
            {"CODLOCO", "0200202"},
            {"SEQTCE", 123456}});

    // Commitments of March: with a contract, by dispensation, an advance, payroll, a work, without any
    // procurement ("OUTROS"); then annulments (two of one commitment on one day, one on another day).
    struct TEmp {
        int pkemp, ficha, dia, valor, codif;
        const char *tpem, *elemento, *licit, *contrato, *fundamento, *obra;
        int numlic;
    };
    const TEmp emps[] = {
        {1001, 101, 3, 25000, 2, "GL", "30", "PREGÃO ELETRÔNICO", "C0001", nullptr, nullptr, 2},
        {1002, 102, 6, 4800, 5, "OR", "36", "DISPENSA DE LICITAÇÃO", nullptr, "305", nullptr, 1},
        {1003, 103, 9, 1500, 8, "AD", "39", "OUTROS", nullptr, nullptr, nullptr, 0},
        {1004, 903, 10, 185000, 1, "OR", "11", "OUTROS", nullptr, nullptr, nullptr, 0},
        {1005, 901, 13, 120000, 10, "GL", "51", "OUTROS", nullptr, nullptr, "1", 0},
        {1006, 902, 21, 30000, 12, "OR", "39", "OUTROS", nullptr, nullptr, "2", 0}};
    for (const TEmp &e : emps) {
        const bool obra = e.obra != nullptr;
        const QString elemento = QLatin1String(e.elemento);
        Insert(c, "DESPES",
               {{"PK_DESPES", NewPk(c)},
                {"PKEMP", e.pkemp},
                {"FICHA", e.ficha},
                {"NEMPG", e.pkemp},
                {"DATAE", QDate(ano, 3, e.dia)},
                {"VADEM", Cur(Currency::FromInt(e.valor))},
                {"VAORIGINAL", Cur(Currency::FromInt(e.valor))},
                {"TPEM", QLatin1String(e.tpem)},
                {"CATEGORIA", elemento == u"51" ? "4" : "3"},
                {"GRUPO", elemento == u"51"   ? "4"
                          : elemento == u"11" ? "1"
                                              : "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", elemento},
                {"DESDOBRO", elemento == u"36" ? "07" : "00"},
                {"CODIF", e.codif},
                {"LICIT", QString::fromUtf8(e.licit)},
                {"NUMLIC", e.numlic ? QVariant(e.numlic) : QVariant(QMetaType(QMetaType::Int))},
                {"CONTRATO", e.contrato ? QVariant(QLatin1String(e.contrato)) : Nulo()},
                {"TIPO_FUNDMT", e.fundamento ? QVariant(QLatin1String(e.fundamento)) : Nulo()},
                {"PROC", QStringLiteral("%1/%2").arg(e.pkemp).arg(ano)},
                {"CODOBRA",
                 obra ? QVariant(QString::fromLatin1(e.obra).toInt()) : QVariant(QMetaType(QMetaType::Int))},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"},
                {"COD_TCE", e.contrato ? Nulo() : QVariant(QStringLiteral("2026030000%1").arg(e.pkemp))},
                {"CODTCE_TASMOR", elemento == u"11" ? QVariant(QStringLiteral("202603000001234")) : Nulo()},
                {"PRODU", QStringLiteral("Empenho de março nº %1").arg(e.pkemp)}});
    }
    const struct {
        int pkemp, pkempa, ficha, dia, valor, codif;
    } anulacoes[] = {{1101, 1001, 101, 17, -2000, 2},
                     {1102, 1001, 101, 17, -1000, 2},
                     {1103, 1001, 101, 24, -500, 2},
                     {1104, 1005, 901, 25, -10000, 10}};
    for (const auto &a : anulacoes)
        Insert(c, "DESPES",
               {{"PK_DESPES", NewPk(c)},
                {"PKEMP", a.pkemp},
                {"PKEMPA", a.pkempa},
                {"FICHA", a.ficha},
                {"NEMPG", a.pkemp},
                {"DATAE", QDate(ano, 3, a.dia)},
                {"VADEM", Cur(Currency::FromInt(a.valor))},
                {"TPEM", "AN"},
                {"CATEGORIA", a.ficha == 901 ? "4" : "3"},
                {"GRUPO", a.ficha == 901 ? "4" : "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", a.ficha == 901 ? "51" : "30"},
                {"DESDOBRO", "00"},
                {"CODIF", a.codif},
                {"CODOBRA", a.ficha == 901 ? QVariant(1) : QVariant(QMetaType(QMetaType::Int))},
                {"VINGRUPO", "100"},
                {"PRODU", QStringLiteral("Anulação parcial do empenho %1").arg(a.pkempa)}});
    // The consolidated debt: a bank loan carried from 2024, amortized monthly, and a social-security
    // instalment agreement registered in March.
    const struct {
        int pkdiv, grupo, tipo;
        const char *lei;
        QDate leiData, inscricao;
    } dividas[] = {{1, 1, 1, "1820", QDate(2023, 11, 20), QDate(2024, 2, 1)},
                   {2, 4, 6, "1911", QDate(ano, 2, 25), QDate(ano, 3, 12)}};
    for (const auto &d : dividas) {
        Insert(c, "DIVIDA",
               {{"PKDIV", d.pkdiv},
                {"NDIV", QStringLiteral("%1/%2").arg(d.pkdiv).arg(d.inscricao.year())},
                {"EMPRESA", emp},
                {"PODER", "02"},
                {"ORGAO", "002"},
                {"UNIDADE", "01"},
                {"CODIF", 2},
                {"LEI", QLatin1String(d.lei)},
                {"LEI_DATA", d.leiData},
                {"DATA_INSCR", d.inscricao},
                {"ORIGEM", 1},
                {"NATUREZA", 2},
                {"GRUPO", d.grupo},
                {"TIPO", d.tipo}});
        Insert(c, "DIVIDA_PARCELA", {{"PKDIVPARC", d.pkdiv}, {"PKDIV", d.pkdiv}});
    }
    const struct {
        int pkdivparc, tipo;
        QDate data;
        int valor;
    } movimentos[] = {{1, 1, QDate(2024, 2, 1), 1200000}, {1, 4, QDate(ano, 1, 10), -25000},
                      {1, 4, QDate(ano, 2, 10), -25000},  {1, 4, QDate(ano, 3, 10), -25000},
                      {1, 2, QDate(ano, 3, 31), 3150},    {2, 1, QDate(ano, 3, 12), 86400}};
    for (const auto &m : movimentos)
        Insert(c, "DIVIDA_PARCELA_MOV",
               {{"PKDIVPARC", m.pkdivparc},
                {"TIPO_LAN", m.tipo},
                {"DTLAN", m.data},
                {"VALOR", Cur(Currency::FromInt(m.valor))}});
    FillLiquidacoesERestos(c, ano);
    FillPagamentos(c, ano);
}

// The commitments' binding groups in the state's table of the exercises up to 2022, where the other
// parts write the older form (100, 160): neither is in that table (below 500 it takes 0, 2 to 17, ...,
// never 100 or 160), so the commitment's source is the unbound group 0 (from 2023 on the main entity's
// are the national 500).
void GruposDosEmpenhosAte2022(TFDConnection &c) {
    c.ExecSQL(QStringLiteral("UPDATE DESPES SET VINGRUPO = '000' WHERE DB = :DB AND VINGRUPO IN ('100', '160')"),
              {{"DB", kDb}});
}

// The codes of the 2018 tables where the other parts write later ones: the source 869 of a bank detail
// is code 00, and the contract's court instrument is the number of three digits it was then; the order
// settled by the payroll discount is recorded as such, with its zero-value document.
void FillContabilMensal2018(TFDConnection &c) {
    c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONCODIGO = '00' WHERE DB = :DB AND FONCODIGO = '869'"),
              {{"DB", kDb}});
    c.ExecSQL(QStringLiteral("UPDATE CONTRATOS SET SEQTCE = 12 WHERE DB = :DB AND SEQTCE = 123456"), {{"DB", kDb}});
    // the contract sequences of 2018 have three digits
    c.ExecSQL(QStringLiteral("UPDATE CONTRATOS SET SEQTCE = MOD(SEQTCE, 1000) WHERE DB = :DB AND SEQTCE >= 1000"),
              {{"DB", kDb}});
    // the payroll discount's order settles its installment wholly by the discount, through a paying
    // document of value 0 on the account of the payments
    c.ExecSQL(QStringLiteral(
                  "UPDATE ORDPAG SET COMP = 'S', VALOR = 0, DESCO = 4800 WHERE DB = :DB AND ORDPG = 5005"),
              {{"DB", kDb}});
    Insert(c, "CHEQORD",
           {{"CHEQORD", 7015},
            {"VALOR", Cur(Currency())},
            {"CHEQN", "7015"},
            {"DTLAN", QDate(2018, 3, 18)},
            {"ORDPG", 5005},
            {"CONTA", "0301"},
            {"CONTAD", 1},
            {"TIPODOCFINAN", 21}});
}

} // namespace demo
