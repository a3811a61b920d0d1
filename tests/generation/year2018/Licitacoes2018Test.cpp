// The 2018 procurement files on small fixtures, byte for byte from the 2018 rules: the month without
// biddings against the 2019 trailer-only files, the opening file's records, the global proposal, the
// invitations, the responsible persons and habilitations of two biddings, the waiver file with its
// checks, and the court's code tables as tables of cases.
#include "generation/year2018/Licitacoes2018Fixture.h"
#include "support/FusoHorario.h"

namespace {

using Licitacoes2018Test = Licitacoes2018Base;

const std::pair<const char *, int> kArquivos[] = {{"DMR", 35},  {"ABL", 1034}, {"RPL", 397},
                                                  {"HBL", 929}, {"JGL", 329},  {"HML", 329},
                                                  {"PRL", 338}, {"ARP", 678},  {"DSI", 1046}};

QString Ident(int processo) {
    return QStringLiteral("0102") + QStringLiteral("2018") + N(processo, 12);
}

TEST_F(Licitacoes2018Test, AMonthWithoutHomologatedBiddingsGivesThe2019TrailerOnlyFiles) {
    // homologated in April; in March of 2017; in March but not complete; a waiver of April
    Licitacao(80, "PP01", {{"DTHOM", QDateTime(QDate(2018, 4, 10), QTime(0, 0))}});
    Licitacao(81, "CCO2", {{"DTHOM", QDateTime(QDate(2017, 3, 10), QTime(0, 0))}});
    Licitacao(82, "TOM3", {{"COMP", "2"}});
    Licitacao(83, "DI01", {{"DTHOM", QDateTime(QDate(2018, 4, 2), QTime(0, 0))}});
    for (int numlic : {80, 81, 82, 83}) {
        Item(numlic, 1, "900.001", 0, "2", "3.5");
        Fornecedor(500 + numlic, "02", QStringLiteral("Pessoa %1").arg(numlic), "111.222.333-44");
        Participante(numlic, 500 + numlic);
        Insere("RESPFASELIC",
               {{"DB", 1}, {"NUMLIC", numlic}, {"CODIF", 500 + numlic}, {"NOME_FASE", "01 - Abertura"}});
        PrecoFinal(numlic, 500 + numlic, 1, "3.4", "2");
    }
    QStringList codigos;
    for (const auto &[codigo, largura] : kArquivos)
        codigos << QLatin1String(codigo);
    QHash<QString, QByteArray> de2019;
    {
        auto g = Novo2019Em2018();
        GeraMensal(*g, codigos);
        for (const QString &c : codigos)
            de2019.insert(c, Saida(c + QStringLiteral("0318.txt")));
    }
    auto g = Novo2018();
    GeraMensal(*g, codigos);
    for (const auto &[codigo, largura] : kArquivos) {
        const QString c = QLatin1String(codigo);
        EXPECT_EQ(Saida(c + QStringLiteral("0318.txt")), de2019.value(c)) << codigo;
        EXPECT_EQ(Saida(c + QStringLiteral("0318.txt")),
                  QByteArray("99") + QByteArray(largura - 8, ' ') + "000001\r\n")
            << codigo;
    }
}

TEST_F(Licitacoes2018Test, OpeningOfAPriceRegistryAuctionWithItsItemAndValue) {
    Licitacao(45, "PP01", {{"REGISTROPRECO", "S"}});
    Insere("PUBLICLIC", {{"DB", 1},
                         {"PK_PUBLICLIC", 4501},
                         {"NUMLIC", 45},
                         {"CODPUBL", 1},
                         {"EDITAL", "S"},
                         {"DTPUB", QDate(2018, 2, 5)}});
    Item(45, 3, "900.001", 1, "10", "1234.5");
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    const QStringList l = Linhas("ABL0318.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    // 10, organ 1, unit 2, 2018, process 45, auction "5", modality number 12, price registry "2", opening,
    // edital, its publication, receipt, lowest price "1", no work "2", the object without accents, no
    // regime "0", no invitation, "Nao", days "1", 30, payment, criterion, "1", line 1
    EXPECT_EQ(l[0], Reg({"10",
                         Ident(45),
                         "5",
                         "0000000012",
                         "2",
                         "20022018",
                         "02022018",
                         "05022018",
                         "20022018",
                         "1",
                         "2",
                         S("Aquisicao de agua", 500),
                         "0",
                         "000",
                         S("Nao", 250),
                         "1",
                         "0030",
                         S("Em 30 dias", 100),
                         S("Menor Preco Unitario", 100),
                         "1",
                         "000001"}));
    EXPECT_EQ(l[1], Reg({"11", Ident(45), "0001", "0003", "00000000", S("Caneta azul UN", 250),
                         "0000001234,50", "0000000010,00", "01", "0000000000,00", Brancos(699), "000002"}));
    EXPECT_EQ(l[2], Reg({"12", Ident(45), "0001", "0003", S("Caneta azul UN", 250), "0000001234,50",
                         Brancos(735), "000003"}));
    EXPECT_EQ(l[3], Trailer(1026, 4));
    EXPECT_TRUE(Log(*g).filter("M.ABL").isEmpty()) << Log(*g).join(u'\n').toStdString();
}

TEST_F(Licitacoes2018Test, OpeningWithoutEditalIsLoggedAndWrittenWithZeroDate) {
    Licitacao(46, "PE01");
    Licitacao(47, "XX99", {{"DISCR7", QStringLiteral("Maior Desconto Global")}});
    Insere("PUBLICLIC", {{"DB", 1},
                         {"PK_PUBLICLIC", 4701},
                         {"NUMLIC", 47},
                         {"CODPUBL", 1},
                         {"EDITAL", "S"},
                         {"DTPUB", QDate(2018, 2, 6)}});
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    const QStringList l = Linhas("ABL0318.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].mid(22, 1), "6");
    EXPECT_EQ(l[0].mid(50, 8), "00000000");
    EXPECT_EQ(l[1].mid(22, 1), "0");
    EXPECT_EQ(l[1].mid(50, 8), "06022018");
    EXPECT_EQ(l[1].mid(66, 1), "4");
    const QStringList log = Log(*g, true).filter("M.ABL.0010");
    ASSERT_EQ(log.size(), 1) << Log(*g).join(u'\n').toStdString();
    EXPECT_EQ(log[0].section(u'|', 3, 3), "1");
    EXPECT_EQ(log[0].section(u'|', 4, 4), QStringLiteral("Campo \"Edital\" não foi selecionado!"));
    EXPECT_TRUE(
        log[0].section(u'|', 5).contains(QStringLiteral("licitação de nº 46/18 depois de localizada")))
        << log[0].toStdString();
}

TEST_F(Licitacoes2018Test, AGlobalProposalIsOneItemGroupOfAllItems) {
    Licitacao(50, "CON4", {{"DISCR7", QStringLiteral("Menor Preco Global")}});
    SoItem(50, 1, "900.001", 0, "5", "2.5");
    SoItem(50, 2, "900.002", 0, "8", "4.25");
    Status(50, 1, -1, 0);
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    const QStringList l = Linhas("ABL0318.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(22, 1), "3");
    EXPECT_EQ(l[0].mid(66, 1), "1");
    // item group 1, proposal 1, the sum of the quoted prices, quantity 1, unit 01
    EXPECT_EQ(l[1], Reg({"11", Ident(50), "0001", "0001", "00000000", S("Proposta para todos os itens", 250),
                         "0000000006,75", "0000000001,00", "01", "0000000000,00", Brancos(699), "000002"}));
    EXPECT_EQ(l[2], Reg({"12", Ident(50), "0001", "0001", S("Proposta para todos os itens", 250),
                         "0000000006,75", Brancos(735), "000003"}));
}

TEST_F(Licitacoes2018Test, InvitationsCountTheirInvitedAndCompetitionsAreModalityThree) {
    Licitacao(60, "CCO2");
    Licitacao(61, "CON7");
    for (int codif : {701, 702, 703}) {
        Fornecedor(codif, "01", QStringLiteral("Convidada %1").arg(codif), "12.345.678/0001-90");
        Participante(60, codif);
    }
    Participante(61, 701);
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    const QStringList l = Linhas("ABL0318.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].mid(22, 1), "1");
    EXPECT_EQ(l[0].mid(569, 3), "003");
    EXPECT_EQ(l[1].mid(22, 1), "3");
    EXPECT_EQ(l[1].mid(569, 3), "000");
}

TEST_F(Licitacoes2018Test, ABiddingOfAUnitWithoutCourtCodeKeepsItsItems) {
    UnidadeSemCodigo();
    Licitacao(70, "PP01");
    SoItem(70, 1, "900.001", 0, "2", "3", kCentroCustoSemCodigo);
    Status(70, 1, 1, 0);
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    const QStringList l = Linhas("ABL0318.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].left(6), "100100");
    EXPECT_EQ(l[1].left(6), "110100");
    EXPECT_EQ(l[2].left(6), "120100");
}

// Two auctions of March, each with its responsible person, commission, participant with a partner and
// one item.
class DuasLicitacoes2018Test : public Licitacoes2018Base {
protected:
    void SetUp() override {
        Licitacoes2018Base::SetUp();
        Fornecedor(301, "02", QStringLiteral("Ana Souza"), "111.222.333-44", {{"CEP", "74000-000"}});
        const struct {
            int numlic, comissao, empresa, socio;
            const char *documento, *socioDocumento, *certidao;
        } licitacoes[] = {{1, 9010, 501, 601, "12.345.678/0001-90", "222.333.444-55", "INSS"},
                          {2, 9020, 502, 602, "98.765.432/0001-10", "333.444.555-66", "FGTS"}};
        for (const auto &l : licitacoes) {
            Licitacao(l.numlic, "PP01");
            Item(l.numlic, 1, "900.001", 0, "4", "2");
            Insere("RESPFASELIC",
                   {{"DB", 1}, {"NUMLIC", l.numlic}, {"CODIF", 301}, {"NOME_FASE", "3 - Julgamento"}});
            Insere("COMISSAO", {{"DB", 1},
                                {"CODCOMISS", l.comissao},
                                {"TIPO", l.numlic == 1 ? "P" : "E"},
                                {"PORTARIA", "15"},
                                {"DATA", QDate(2018, 1, 5)}});
            Insere("LICITCOMISS",
                   {{"DB", 1}, {"NUMLIC", l.numlic}, {"CODCOMISS", l.comissao}, {"CODIGO", 1}});
            Fornecedor(l.empresa, "01", QStringLiteral("Papelaria %1").arg(l.empresa), l.documento);
            Fornecedor(l.socio, "02", QStringLiteral("Sócio %1").arg(l.socio), l.socioDocumento);
            Insere("DESFOR_SOCIOS", {{"DB", 1},
                                     {"CODIF", l.empresa},
                                     {"CODIF_SOCIO", l.socio},
                                     {"CARGOSOCIO", l.numlic == 1 ? "1" : "2"}});
            Participante(l.numlic, l.empresa);
            Certidao(l.numlic, l.empresa, l.empresa,
                     QStringLiteral("CERTIDAO %1").arg(QLatin1String(l.certidao)), "123/2018");
        }
        Insere("MEMBROS", {{"DB", 1},
                           {"CODCOMISS", 9010},
                           {"CODIGO", 1},
                           {"CPF", "444.555.666-77"},
                           {"NOME", "Helena Prado"},
                           {"CARGO", "Pregoeiro"},
                           {"CARGOTP", "Servidor Efetivo"}});
        Insere("MEMBROS", {{"DB", 1},
                           {"CODCOMISS", 9010},
                           {"CODIGO", 2},
                           {"CPF", "555.666.777-88"},
                           {"NOME", "Rafael Moura"},
                           {"CARGO", QStringLiteral("Técnico")},
                           {"CARGOTP", "Outra"}});
        Insere("MEMBROS", {{"DB", 1},
                           {"CODCOMISS", 9020},
                           {"CODIGO", 1},
                           {"CPF", "666.777.888-99"},
                           {"NOME", "Sara Dias"},
                           {"CARGO", "Presidente"},
                           {"CARGOTP", "Cargo Comissão"}});
    }
};

TEST_F(DuasLicitacoes2018Test, TheFirstResponsiblePersonIsFollowedByEveryCommissionMemberOfTheMonth) {
    Exec("UPDATE TABEMPRESA SET CEP = '74000-000' WHERE EMPRESA = 1");
    const QStringList l = Gera2018("RPL");
    ASSERT_EQ(l.size(), 6) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 397);
    // the phase "3 - Julgamento" is responsibility 3; the postal code's digits
    EXPECT_EQ(l[0].left(34), "10" + Ident(1) + "3" + "11122233344");
    EXPECT_EQ(l[0].mid(276, 8), "74000000");
    // auction commission "2", auctioneer "6" and technician "2", each with the nature of the post
    EXPECT_EQ(l[1].left(35), "20" + Ident(1) + "2" + "6" + "44455566677");
    EXPECT_EQ(l[1].mid(198, 1), "1");
    // a member's postal code is the entity's, as text cut to its width
    EXPECT_EQ(l[1].mid(291, 8), "74000-00");
    EXPECT_EQ(l[2].left(35), "20" + Ident(1) + "2" + "2" + "55566677788");
    EXPECT_EQ(l[2].mid(198, 1), "6");
    // the second bidding's commission, under its own identification, before its responsible person
    EXPECT_EQ(l[3].left(35), "20" + Ident(2) + "1" + "3" + "66677788899");
    EXPECT_EQ(l[3].mid(198, 1), "3");
    EXPECT_EQ(l[4].left(23), "10" + Ident(2) + "3");
    EXPECT_EQ(l[5], Trailer(389, 6));
}

// Every procurement file finds a bidding's register row and bidding row in the database of the row it
// starts from (DB): another database's biddings of the same numbers (of another entity) neither repeat
// a record nor lend it their columns.
TEST_F(DuasLicitacoes2018Test, EveryFileFindsABiddingInItsOwnDatabase) {
    // the first bidding's item 1 requested on the allocation 9001
    Ficha9001();
    Requisicao(1);
    LinhaDotacao(1, "10");
    QStringList codigos;
    for (const auto &[codigo, largura] : kArquivos)
        codigos << QLatin1String(codigo);
    QHash<QString, QByteArray> proprios;
    {
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, codigos));
        for (const QString &c : codigos)
            proprios.insert(c, Saida(c + QStringLiteral("0318.txt")));
    }
    EXPECT_GT(proprios.value("RPL").count('\n'), 1);
    EXPECT_GT(proprios.value("HBL").count('\n'), 1);
    EXPECT_TRUE(proprios.value("ABL").contains("\r\n13")) << proprios.value("ABL").toStdString();
    // the second database's allocation of the same number, of another programme
    Insere("DESDIS", {{"DB", 2}, {"PK_DESDIS", 780001}, {"FICHA", 9001}, {"EMPRESA", 2}, {"PROGRAMA", "0009"},
                      {"FUNCAO", "10"}, {"SUBFUNCAO", "301"}, {"PROJATIV", "2009"}, {"CATEGORIA", "3"},
                      {"GRUPO", "3"}, {"MODALIDADE", "90"}, {"FONGRUPO", "1"}, {"FONCODIGO", "02"},
                      {"VINGRUPO", "100"}});
    for (int numlic : {1, 2}) {
        Insere("CADLICITACAO", {{"DB", 2}, {"PK_CADLICITACAO", 780000 + numlic}, {"NUMLIC", numlic},
                                {"EMPRESA", 2}, {"MODLIC", "CCO2"}, {"LICITACAO", "99"}});
        Exec(QStringLiteral("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, MODLIC, COMP, "
                            "DATAE, DTENV, DTHOM, DTREAL, DISCR, DISCR7, OBRA, REGISTROPRECO, CHAMADAPUB) "
                            "SELECT 2, PK_CADLIC + 100000, NUMLIC, 2, ANO, '9' || NUMERO, 'CCO2', COMP, DATAE, "
                            "DTENV, DTHOM, DTREAL, 'OUTRA BASE', DISCR7, OBRA, REGISTROPRECO, CHAMADAPUB "
                            "FROM CADLIC WHERE DB = 1 AND NUMLIC = %1")
                 .arg(numlic));
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const QString &c : codigos)
        EXPECT_EQ(Saida(c + QStringLiteral("0318.txt")), proprios.value(c)) << c.toStdString();
}

// The rows of a bidding (its sessions, items, their statuses, lots and requests, its participants and
// their certificates, proposals and final prices, its responsible persons, commissions and
// publications) are read in the bidding's own database (DB): a second database's copies of them under
// the same bidding numbers (its biddings of another entity) neither repeat a record nor count in one.
TEST_F(DuasLicitacoes2018Test, EveryFileReadsTheRowsOfABiddingInItsOwnDatabase) {
    Ficha9001();
    Requisicao(1);
    LinhaDotacao(1, "10");
    PrecoFinal(1, 501, 1, "1.9", "4");
    PrecoFinal(2, 502, 1, "1.8", "4");
    Insere("PUBLICLIC", {{"DB", 1}, {"PK_PUBLICLIC", 101}, {"NUMLIC", 1}, {"CODPUBL", 1}, {"EDITAL", "S"},
                         {"DTPUB", QDate(2018, 2, 5)}});
    QStringList codigos;
    for (const auto &[codigo, largura] : kArquivos)
        codigos << QLatin1String(codigo);
    QHash<QString, QByteArray> proprios;
    {
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, codigos));
        for (const QString &c : codigos)
            proprios.insert(c, Saida(c + QStringLiteral("0318.txt")));
    }
    for (int numlic : {1, 2}) {
        Insere("CADLICITACAO", {{"DB", 2}, {"PK_CADLICITACAO", 780000 + numlic}, {"NUMLIC", numlic},
                                {"EMPRESA", 2}, {"MODLIC", "PP01"}, {"LICITACAO", "99"}});
        Exec(QStringLiteral("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, MODLIC, COMP, "
                            "DATAE, DTENV, DTHOM, DTREAL, DISCR, DISCR7, OBRA, REGISTROPRECO, CHAMADAPUB) "
                            "SELECT 2, PK_CADLIC + 100000, NUMLIC, 2, ANO, NUMERO, MODLIC, COMP, DATAE, "
                            "DTENV, DTHOM, DTREAL, DISCR, DISCR7, OBRA, REGISTROPRECO, CHAMADAPUB "
                            "FROM CADLIC WHERE DB = 1 AND NUMLIC = %1")
                 .arg(numlic));
    }
    // the second database's copy of every row of the two biddings, keys moved on, in a later session,
    // an earlier publication and items of other values
    for (const char *tabela : {"CADLIC_SESSAO", "CADPROLIC", "CADPRO_STATUS", "CADPROLIC_DETALHE", "PROLICS",
                               "DESFORCRC_LIC", "CADPRO_PROPOSTA", "CADPRO_FINAL", "RESPFASELIC",
                               "LICITCOMISS", "PUBLICLIC"}) {
        const QString lista =
            conn->ExecSQLScalar(QStringLiteral("SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM RDB$RELATION_FIELDS "
                                               "WHERE RDB$RELATION_NAME = '%1'")
                                    .arg(QLatin1String(tabela)))
                .toString();
        QStringList colunas = lista.split(u','), valores;
        for (const QString &c : colunas)
            valores << (c == u"DB"                                 ? QStringLiteral("2")
                        : c.startsWith(u"PK_")                     ? c + QStringLiteral(" + 100000")
                        : c == u"SESSAO" || c == u"ULT_SESSAO"     ? c + QStringLiteral(" + 1")
                        : c == u"CODPUBL"                          ? c + QStringLiteral(" - 1")
                        : c == u"DTPUB"                            ? c + QStringLiteral(" - 3")
                        : c == u"VAMED1" || c == u"QUAN1"          ? c + QStringLiteral(" * 2")
                                                                   : c);
        Exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE DB = 1 AND NUMLIC IN (1, 2)")
                 .arg(QLatin1String(tabela), colunas.join(u','), valores.join(u',')));
    }
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const QString &c : codigos)
        EXPECT_EQ(Saida(c + QStringLiteral("0318.txt")), proprios.value(c)) << c.toStdString();
}

// The unit of a bidding is that of its first item's cost centre in the bidding's own database, and a
// participant's certificates are those of its links in that database: another database's cost centre
// or certificate under the same code (numbered by that database) lends neither its unit nor its kind,
// number or dates.
TEST_F(DuasLicitacoes2018Test, TheUnitAndTheCertificatesAreThoseOfTheBiddingsOwnDatabase) {
    PrecoFinal(1, 501, 1, "1.9", "4");
    // a participant whose only certificate is of none of the three kinds: not habilitated
    Fornecedor(503, "01", QStringLiteral("Papelaria 503"), "11.222.333/0001-44");
    Participante(1, 503);
    Certidao(1, 503, 503, QStringLiteral("ALVARA DE FUNCIONAMENTO"), "7/2018");
    QStringList codigos;
    for (const auto &[codigo, largura] : kArquivos)
        codigos << QLatin1String(codigo);
    QHash<QString, QByteArray> proprios;
    {
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, codigos));
        for (const QString &c : codigos)
            proprios.insert(c, Saida(c + QStringLiteral("0318.txt")));
    }
    // the organ 1, the unit court code 2 of the items' cost centre; the first participant's INSS
    // certificate and no labour-debt clearance
    EXPECT_TRUE(proprios.value("ABL").startsWith("1001022018000000000001"))
        << proprios.value("ABL").toStdString();
    EXPECT_FALSE(proprios.value("HBL").contains("999/2018"));
    EXPECT_FALSE(proprios.value("HBL").contains("Papelaria 503"));
    // the second database: a unit of court code 1 owning its cost centre 7701, and certificates 501
    // to 503 of its own, each a labour-debt clearance of another number
    Insere("TABUNIDADE", {{"DB", 2}, {"PK_TABUNIDADE", 780009}, {"PODER", "08"}, {"ORGAO", "081"},
                          {"UNIDADE", "09"}, {"NOME", QStringLiteral("OUTRA BASE")}, {"CODAUDESP", 1}});
    Insere("CENTROCUSTO", {{"DB", 2}, {"PK_CENTROCUSTO", 780009}, {"CODCCUSTO", kCentroCusto}, {"EMPRESA", 2},
                           {"PODER", "08"}, {"ORGAO", "081"}, {"UNIDADE", "09"}});
    for (int codcrc : {501, 502, 503})
        Insere("DESFORCRC", {{"DB", 2},
                             {"CODCRC", codcrc},
                             {"CODIF", codcrc},
                             {"DESCCERTIDAO", QStringLiteral("CERTIDAO NEGATIVA TRABALHISTA")},
                             {"DOCNUMCRC", "999/2018"},
                             {"DATAEMICRC", QDate(2018, 2, 1)},
                             {"DATAFIM", QDate(2018, 8, 1)}});
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, codigos));
    for (const QString &c : codigos)
        EXPECT_EQ(Saida(c + QStringLiteral("0318.txt")), proprios.value(c)) << c.toStdString();
}

TEST_F(DuasLicitacoes2018Test, CommissionMembersAreReadOnFromTheFirstResponsiblePersonNeverRewound) {
    // each case: the responsible persons of the biddings 1 and 2 (0, 1 or 2 each) and the lines that
    // follow, as record code and bidding; bidding 1 has two members, bidding 2 one
    const struct {
        int primeira, segunda;
        std::vector<std::pair<const char *, int>> linhas;
    } casos[] = {
        {1, 1, {{"10", 1}, {"20", 1}, {"20", 1}, {"20", 2}, {"10", 2}}},
        {0, 1, {{"10", 2}, {"20", 1}, {"20", 1}, {"20", 2}}},
        {1, 0, {{"10", 1}, {"20", 1}, {"20", 1}, {"20", 2}}},
        {0, 0, {}},
        {2, 2, {{"10", 1}, {"20", 1}, {"20", 1}, {"20", 2}, {"10", 1}, {"10", 2}, {"10", 2}}},
    };
    Fornecedor(302, "02", QStringLiteral("Bruno Lima"), "222.333.444-55");
    for (const auto &c : casos) {
        Exec("DELETE FROM RESPFASELIC");
        for (const auto &[numlic, quantos] : {std::pair{1, c.primeira}, std::pair{2, c.segunda}})
            for (int i = 0; i < quantos; ++i)
                Insere("RESPFASELIC", {{"DB", 1},
                                       {"NUMLIC", numlic},
                                       {"CODIF", i == 0 ? 301 : 302},
                                       {"NOME_FASE", i == 0 ? "3 - Julgamento" : "1 - Abertura"}});
        const QStringList l = Gera2018("RPL");
        const std::string caso = std::to_string(c.primeira) + "/" + std::to_string(c.segunda);
        ASSERT_EQ(l.size(), qsizetype(c.linhas.size()) + 1) << caso << "\n" << l.join(u'\n').toStdString();
        for (size_t i = 0; i < c.linhas.size(); ++i)
            EXPECT_EQ(l[qsizetype(i)].left(22), c.linhas[i].first + Ident(c.linhas[i].second))
                << caso << " line " << i + 1;
        EXPECT_EQ(l.last(), Trailer(389, int(c.linhas.size()) + 1)) << caso;
    }
}

TEST_F(DuasLicitacoes2018Test, TheFirstHabilitationIsFollowedByThePartnersOfTheMonthThenEachByItsOwnItems) {
    // the second participant's appeals: codes summing above 0, the first (by code) out of its deadline
    for (const auto &[codigo, prazo] : {std::pair{2, "S"}, std::pair{1, "N"}})
        Insere("RECURSO_INTERPOSICAO_LIC", {{"DB", 1},
                                            {"COD_RECURSO", codigo},
                                            {"NUMLIC", 2},
                                            {"SESSAO", 1},
                                            {"CODIF", 502},
                                            {"PRAZO_RESPEITADO", prazo}});
    const QStringList l = Gera2018("HBL");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 929) << r.left(40).toStdString();
    EXPECT_EQ(l[0].left(37), "10" + Ident(1) + "2" + "12345678000190");
    // registration "0" and blanks, no dates, zeros; the INSS certificate, no FGTS, no CNDT
    EXPECT_EQ(l[0].mid(637, 146), S("0", 100) + "00000000" + Zeros(15) + "00000000" + Zeros(15));
    EXPECT_EQ(l[0].mid(800, 113), N(1232018, 20) + "10012018" + "10072018" + Zeros(30) + "00000000" +
                                      "00000000" + Zeros(15) + "00000000" + "00000000");
    // habilitation on the opening date; no appeals: "2" and "2"
    EXPECT_EQ(l[0].mid(913, 10), "20022018"
                                 "22");
    // the partners of every participant of the month, then the first participant's items
    EXPECT_EQ(l[1], Reg({"11", Ident(1), "12345678000190", "1", "00022233344455", "1",
                         S(QStringLiteral("Sócio 601"), 100), Brancos(771), "000002"}));
    EXPECT_EQ(l[2].left(52), "11" + Ident(2) + "98765432000110" + "1" + "00033344455566" + "2");
    EXPECT_EQ(l[3].left(53), "20" + Ident(1) + "2" + "12345678000190" + "20022018" + "0001" + "0001");
    EXPECT_EQ(l[4].left(37), "10" + Ident(2) + "2" + "98765432000110");
    EXPECT_EQ(l[4].mid(836, 46), N(1232018, 30) + "10012018" + "10072018");
    EXPECT_EQ(l[4].mid(921, 2), "11");
    EXPECT_EQ(l[5].left(37), "20" + Ident(2) + "2" + "98765432000110");
    EXPECT_EQ(l[6], Trailer(921, 7));
}

// A foreign participant is of kind "3" with the digits of its foreign document; of two social-security
// certificates the one of the lower code gives the number, in its habilitation and in its items alike.
TEST_F(DuasLicitacoes2018Test, AForeignParticipantsHabilitationTakesItsDocumentAndItsFirstCertificate) {
    Exec("UPDATE DESFOR SET CODTIP = '03', ESTRANGEIRO_DOC = 'AB-4567' WHERE CODIF = 501");
    Certidao(1, 501, 499, "CERTIDAO INSS", "777");
    const QStringList l = Gera2018("HBL");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    const QString participante = Ident(1) + "3" + "00000000004567";
    EXPECT_EQ(l[0].left(37), "10" + participante);
    EXPECT_EQ(l[0].mid(800, 36), N(777, 20) + "10012018" + "10072018");
    EXPECT_EQ(l[3].left(37), "20" + participante);
    EXPECT_EQ(l[3].mid(170, 36), N(777, 20) + "10012018" + "10072018");
}

TEST_F(DuasLicitacoes2018Test, PartnersOfEveryParticipantOfTheMonthOncePerSessionFollowTheFirstHabilitation) {
    // the first bidding's participant takes part, with its certificate, in a second session too; the
    // second bidding's participant presents no certificate, so it has no habilitation of its own
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 880101}, {"NUMLIC", 1}, {"SESSAO", 2}});
    Insere("PROLICS", {{"DB", 1}, {"NUMLIC", 1}, {"CODIF", 501}, {"SESSAO", 2}});
    Insere("DESFORCRC_LIC", {{"DB", 1}, {"NUMLIC", 1}, {"CODIF", 501}, {"CODCRC", 501}, {"SESSAO", 2}});
    Exec("DELETE FROM DESFORCRC_LIC WHERE CODIF = 502");
    const QStringList l = Gera2018("HBL");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    // the habilitation of the last session; no status rows there, so no items
    EXPECT_EQ(l[0].left(37), "10" + Ident(1) + "2" + "12345678000190");
    // the partner once for each session of its participant, and the partner of the participant without
    // a habilitation
    const QString socio = "11" + Ident(1) + "12345678000190" + "1" + "00022233344455" + "1";
    EXPECT_EQ(l[1].left(52), socio);
    EXPECT_EQ(l[2].left(52), socio);
    EXPECT_EQ(l[3].left(52), "11" + Ident(2) + "98765432000110" + "1" + "00033344455566" + "2");
    EXPECT_EQ(l[4], Trailer(921, 5));
}

// A habilitation takes the certificates linked to the bidding for its own session: the participant's
// INSS certificate of the lower code is linked to session 1 alone, so session 2's habilitation gives the
// number of the certificate linked to session 2.
TEST_F(DuasLicitacoes2018Test, AHabilitationTakesTheCertificatesOfItsOwnSession) {
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 880101}, {"NUMLIC", 1}, {"SESSAO", 2}});
    Insere("PROLICS", {{"DB", 1}, {"NUMLIC", 1}, {"CODIF", 501}, {"SESSAO", 2}});
    Insere("DESFORCRC_LIC", {{"DB", 1}, {"NUMLIC", 1}, {"CODIF", 501}, {"CODCRC", 501}, {"SESSAO", 2}});
    Certidao(1, 501, 499, "CERTIDAO INSS", "777");
    const QStringList l = Gera2018("HBL");
    ASSERT_FALSE(l.isEmpty());
    // the habilitation of the last session with certificate 501's number and dates
    EXPECT_EQ(l[0].left(37), "10" + Ident(1) + "2" + "12345678000190");
    EXPECT_EQ(l[0].mid(800, 36), N(1232018, 20) + "10012018" + "10072018");
}

TEST_F(DuasLicitacoes2018Test, APartnerTakesPartAsAdministratorWhenItsPostReadsAsTheNumberOne) {
    // after the two biddings of the fixture, one bidding per post of a further participant's partner, its
    // record "11" read on after the first habilitation in the order of the biddings; a post that is no
    // number is an other participation
    const struct {
        QVariant cargo;
        const char *tipo;
    } casos[] = {{"01", "1"}, {" 1", "1"},       {"1", "1"}, {"10", "2"},
                 {"2", "2"},  {QVariant(), "2"}, {"", "2"},  {QStringLiteral("Sócio"), "2"}, {"1.00", "1"}, {"1.5", "2"}};
    int numlic = 3;
    for (const auto &c : casos) {
        Licitacao(numlic, "PP01");
        const int codif = 510 + numlic;
        Fornecedor(codif, "01", QStringLiteral("Papelaria %1").arg(codif), "11.111.111/0001-11");
        Insere("DESFOR_SOCIOS", {{"DB", 1}, {"CODIF", codif}, {"CODIF_SOCIO", 601}, {"CARGOSOCIO", c.cargo}});
        Participante(numlic, codif);
        ++numlic;
    }
    const QStringList l = Gera2018("HBL");
    // the first habilitation, the partners of the fixture's two biddings, then one per case (these
    // biddings without items have no unit)
    ASSERT_GE(l.size(), qsizetype(3 + std::size(casos))) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < qsizetype(std::size(casos)); ++i)
        EXPECT_EQ(l[3 + i].left(52), "11" + QStringLiteral("0100") + "2018" + N(3 + int(i), 12) +
                                         "11111111000111" + "1" + "00022233344455" + casos[i].tipo)
            << "'" << casos[i].cargo.toString().toStdString() << "'";
}

TEST_F(DuasLicitacoes2018Test, JudgementWritesTheDiscountWithoutSignAndThenTheJudgementDates) {
    PrecoFinal(1, 501, 1, "1.95", "4", 1, "-7");
    PrecoFinal(2, 502, 1, "1.9", "4", 2);
    const QStringList l = Gera2018("JGL");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", Ident(1), "2", "12345678000190", "0001", "0001", S("Caneta azul", 250),
                         "0000000001,95", "0000000004,00", "01", "000001"}));
    EXPECT_EQ(l[1], Reg({"20", Ident(1), "2", "12345678000190", "0001", "0001", "0000000007,00", Brancos(265),
                         "000002"}));
    EXPECT_EQ(l[2].left(37), "10" + Ident(2) + "2" + "98765432000110");
    EXPECT_EQ(l[4], Reg({"30", Ident(1), "01032018", "0", "0", Brancos(291), "000005"}));
    EXPECT_EQ(l[5].left(22), "30" + Ident(2));
    // the homologation keeps the winner alone
    const QStringList h = Gera2018("HML");
    ASSERT_EQ(h.size(), 4) << h.join(u'\n').toStdString();
    EXPECT_EQ(h[0], Reg({"10", Ident(1), "2", "12345678000190", "0001", "0001", S("Caneta azul", 250),
                         "0000000004,00", "01", "0000000001,95", "000001"}));
    EXPECT_EQ(h[1].mid(45, 13), "0000000007,00");
    EXPECT_EQ(h[2],
              Reg({"30", Ident(1), "2", "12345678000190", "10032018", "00000000", Brancos(270), "000003"}));
}

TEST_F(Licitacoes2018Test, AWaiverIsWrittenInItsOwnFileWithItsChecksAndNeverInTheOpening) {
    Licitacao(12, "DI01");
    Item(12, 1, "900.002", 0, "3", "4.5");
    auto g = Novo2018();
    GeraMensal(*g, {"ABL", "DSI"});
    EXPECT_EQ(Linhas("ABL0318.txt"), QStringList{Trailer(1026, 1)});
    const QStringList l = Linhas("DSI0318.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // 10, organ, unit, process 12, 2018, waiver without public call "1", opening, no work, the object
    // as written, no article, no publication
    EXPECT_EQ(l[0], Reg({"10", "0102", N(12, 12), "2018", "1", "20022018", "2",
                         S(QStringLiteral("Aquisição de água"), 250), Brancos(250), Brancos(250), "00000000",
                         Brancos(250), "000001"}));
    EXPECT_EQ(l[1], Reg({"12", "0102", N(12, 12), "2018", "1", "0001", "0001",
                         S(QStringLiteral("Lápis preto UN"), 250), "0000000004,50", Brancos(746), "000002"}));
    EXPECT_EQ(l[2], Trailer(1038, 3));
    const QStringList log = Log(*g, true).filter("L.DSI");
    ASSERT_EQ(log.size(), 4) << Log(*g).join(u'\n').toStdString();
    const char *codigos[] = {"L.DSI.0010", "L.DSI.0011", "L.DSI.0012", "L.DSI.0013"};
    const char *problemas[] = {"Campo \"Justificativa\" não pode ser vazio",
                               "Campo \"Razão\" não pode ser vazio",
                               "Campo \"dtPublicacaoTermoRatificacao\" não pode ser vazio",
                               "Campo \"veiculoPublicacao\" não pode ser vazio"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(log[i].section(u'|', 0, 0), QLatin1String(codigos[i]));
        EXPECT_EQ(log[i].section(u'|', 1, 1), "E");
        EXPECT_EQ(log[i].section(u'|', 3, 3), "1");
        EXPECT_EQ(log[i].section(u'|', 4, 4), QString::fromUtf8(problemas[i]));
        EXPECT_TRUE(log[i].endsWith(QStringLiteral(" \"12/18\"."))) << log[i].toStdString();
    }
    EXPECT_TRUE(
        log[2].contains(QStringLiteral("Insira a \"Data da Publicação\" para a Licitação \"12/18\".")));
}

TEST_F(Licitacoes2018Test, AnAdhesionWithItsQuotedItemWinnerAndDiscount) {
    Licitacao(90, "PP01",
              {{"REGISTROPRECO", "S"},
               {"CARONA", "S"},
               {"PROCLIC_ORGAO_CARONA", "0031"},
               {"NOME_ORGAO_CARONA_RP", QStringLiteral("Consórcio Intermunicipal")},
               {"DTAUTORIZA_CARONA_RP", QDate(2018, 2, 14)},
               {"DISCR10", "31/12/2018"}});
    Insere("PUBLICLIC",
           {{"DB", 1}, {"PK_PUBLICLIC", 9002}, {"NUMLIC", 90}, {"CODPUBL", 2}, {"DTPUB", QDate(2018, 2, 7)}});
    Insere("PUBLICLIC",
           {{"DB", 1}, {"PK_PUBLICLIC", 9001}, {"NUMLIC", 90}, {"CODPUBL", 1}, {"DTPUB", QDate(2018, 2, 5)}});
    Fornecedor(301, "02", QStringLiteral("Ana Souza"), "111.222.333-44",
               {{"CEP", "74000-000"}, {"TELEF", "(62) 3201-5555"}});
    Insere("RESPFASELIC",
           {{"DB", 1}, {"NUMLIC", 90}, {"CODIF", 301}, {"SESSAO", 1}, {"NOME_FASE", "01 - Abertura"}});
    Item(90, 1, "900.001", 0, "10", "2.5");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(90, 501);
    PrecoFinal(90, 501, 1, "2.4", "10", 1, "-1.5");
    const QStringList l = Gera2018("ARP");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    const QString adesao = "0102" + QStringLiteral("0031") + "02022018";
    // the first publication; the postal code's digits; the telephone's first ten characters
    EXPECT_EQ(l[0], Reg({"10",
                         adesao,
                         S(QStringLiteral("Consórcio Intermunicipal"), 100),
                         "2018",
                         N(90, 12),
                         "2",
                         "0000000012",
                         "14022018",
                         "31122018",
                         "1",
                         "05022018",
                         S(QStringLiteral("Aquisição de água"), 250),
                         "11122233344",
                         S("Ana Souza", 50),
                         Brancos(50),
                         Brancos(20),
                         Brancos(20),
                         "GO",
                         S("74000000", 8),
                         "0000623201",
                         Brancos(80),
                         "1",
                         "000001"}));
    EXPECT_EQ(l[1], Reg({"11", adesao, "0001", "0001", "00000000", S("Caneta azul UN", 250), "0000000002,50",
                         "0000000010,00", "01", Brancos(360), "000002"}));
    EXPECT_EQ(l[2], Reg({"12", adesao, "0001", "0001", S("Caneta azul", 250), "0000000002,40",
                         "0000000010,00", "0000000010,00", "01", S("Papelaria 501", 100), "2",
                         "12345678000190", Brancos(240), "000003"}));
    // the discount keeps its sign and decimals
    EXPECT_EQ(l[3], Reg({"20", adesao, "0001", "0001", S("Caneta azul", 250), "-000000001,50",
                         S("Papelaria 501", 100), "2", "12345678000190", Brancos(268), "000004"}));
    EXPECT_EQ(l[4], Trailer(670, 5));
}

TEST_F(Licitacoes2018Test, OpinionsOfTheLastSessionByAPersonWithTheEntitysAddress) {
    Exec("UPDATE TABEMPRESA SET ENDERECO = 'Rua A', BAIRRO = 'Centro', CEP = '74000-000', FONE = '(62) "
         "3201-5555', "
         "CODIF = 301 WHERE EMPRESA = 1");
    Fornecedor(301, "02", QStringLiteral("Prefeitura"), "01.234.567/0001-00",
               {{"CEPCI", QStringLiteral("Goiânia")}, {"EMAIL", "compras@vila.go.gov.br"}});
    Licitacao(91, "PP01");
    const struct {
        int codigo, sessao;
        const char *parecer, *tipoDoc;
    } pareceres[] = {{2, 1, "X", "C"}, {1, 1, "E", "C"}, {3, 1, "T", "O"}, {4, 0, "T", "C"}};
    for (const auto &p : pareceres)
        Insere("PARECERLIC", {{"DB", 1},
                              {"CODPARECER", p.codigo},
                              {"NUMLIC", 91},
                              {"SESSAO", p.sessao},
                              {"PARECERDT", QDate(2018, 2, 10)},
                              {"PARECER", QLatin1String(p.parecer)},
                              {"PARECERRESP", QStringLiteral("Lúcia Campos")},
                              {"PARECERRESPDOC", "321.654.987-00"},
                              {"PARECERRESPTPDOC", QLatin1String(p.tipoDoc)}});
    const QStringList l = Gera2018("PRL");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    const QString resto = Reg({"32165498700", S(QStringLiteral("Lúcia Campos"), 100), S("Rua A", 50),
                               S("Centro", 20), S(QStringLiteral("Goiânia"), 20), "GO", "74000-00",
                               "6232015555", S("compras@vila.go.gov.br", 80)});
    // a bidding without items has no unit
    const QString licitacao = "0100" + QStringLiteral("2018") + N(91, 12);
    EXPECT_EQ(l[0], "10" + licitacao + "10022018" + "2" + resto + "000001");
    EXPECT_EQ(l[1], "10" + licitacao + "10022018" + "1" + resto + "000002");
    EXPECT_EQ(l[2], Trailer(330, 3));
}

TEST_F(Licitacoes2018Test, AWaiverOfAPublicCallWithItsBudgetLinesSuppliersAndAccreditations) {
    Licitacao(95, "IN01", {{"CHAMADAPUB", "S"}, {"ARTIGO_INCISO", "ART. 25"}});
    Insere("PUBLICLIC", {{"DB", 1},
                         {"PK_PUBLICLIC", 9501},
                         {"NUMLIC", 95},
                         {"CODPUBL", 1},
                         {"DTPUB", QDate(2018, 3, 2)},
                         {"TIPOPUBL", "DOM"}});
    Item(95, 1, "900.001", 0, "10", "2.5");
    Ficha9001();
    Requisicao(95);
    // two allocation lines of one classification, without a link group of their own
    for (const char *valor : {"100.25", "50"})
        LinhaDotacao(95, valor);
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Fornecedor(502, "01", QStringLiteral("Papelaria 502"), "98.765.432/0001-10");
    Participante(95, 501);
    Participante(95, 502);
    Certidao(95, 501, 7, "CERTIDAO INSS", "999");
    Certidao(95, 501, 3, "CERTIDAO NEGATIVA INSS", "123/2018");
    PrecoFinal(95, 501, 1, "2.4", "10", 1);
    PrecoFinal(95, 502, 1, "2.45", "10", 2);
    const QStringList l = Gera2018("DSI");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    const QString processo = "0102" + N(95, 12) + "2018" + "3";
    EXPECT_EQ(l[0].left(23), "10" + processo);
    EXPECT_EQ(l[1].left(23), "12" + processo);
    EXPECT_EQ(l[2], Reg({"13", processo, "04", "122", "0001", "2", "001", "339030", "01", "100100",
                         "0000000150,25", Brancos(977), "000003"}));
    // the lowest INSS certificate, which is also the labour-debt one; no FGTS; no state registration
    const QString certidoes = Reg({S("123/2018", 20), "10012018", "10072018", Brancos(30), "00000000",
                                   "00000000", S("123/2018", 15), "10012018", "10072018"});
    EXPECT_EQ(l[3],
              Reg({"14", processo, "2", "12345678000190", "0001", "0001", S("Papelaria 501", 100), Zeros(15),
                   "GO", certidoes, "0000000010,00", "0000000002,40", Brancos(738), "000004"}));
    // accredited whatever their place
    EXPECT_EQ(l[4], Reg({"15", processo, "2", "12345678000190", "20022018", "0001", "0001",
                         S("Papelaria 501", 100), Zeros(15), "GO", certidoes, Brancos(756), "000005"}));
    EXPECT_EQ(l[5].left(38), "15" + processo + "2" + "98765432000110");
    EXPECT_EQ(l[6], Trailer(1038, 7));
}

TEST_F(Licitacoes2018Test, WaiverBudgetLinesAreSummedByProcessKindNotByModality) {
    // a waiver and a waiver for hire of the same process number, both of kind "1", each with one
    // allocation line of the same classification
    Ficha9001();
    for (const auto &[numlic, modlic, valor] :
         {std::tuple{96, "DI01", "100.25"}, std::tuple{97, "DI02", "50"}}) {
        Licitacao(numlic, modlic, {{"NUMERO", "20"}, {"ARTIGO_INCISO", "ART. 24"}});
        SoItem(numlic, 1, "900.001", 0, "1", "1");
        Requisicao(numlic);
        LinhaDotacao(numlic, valor);
    }
    const QStringList l = Gera2018("DSI");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    // one line of 150,25 for the process 20/2018 of kind "1", after each of its two records "10"
    const QString processo = "0102" + N(20, 12) + "2018" + "1";
    const auto dotacao = [&](int seq) {
        return Reg({"13", processo, "04", "122", "0001", "2", "001", "339030", "01", "100100",
                    "0000000150,25", Brancos(977), N(seq, 6)});
    };
    EXPECT_EQ(l[0].left(23), "10" + processo);
    EXPECT_EQ(l[1], dotacao(2));
    EXPECT_EQ(l[2].left(23), "10" + processo);
    EXPECT_EQ(l[3], dotacao(4));
    EXPECT_EQ(l[4], Trailer(1038, 5));
}

TEST_F(Licitacoes2018Test, TheProcessKindOfEveryWaiverByModalityAndPublicCall) {
    // the kind as the records carry it, in the order of the processes; an empty public call is none
    const struct {
        const char *modlic;
        QVariant chamada;
        const char *tipo;
    } casos[] = {{"DI01", "N", "1"},        {"DI02", "N", "1"}, {"IN01", "N", "2"},
                 {"IN01", "S", "3"},        {"DI01", "S", "4"}, {"DI02", "S", "4"},
                 {"DI01", QVariant(), "1"}, {"IN01", "", "2"},  {"DI02", "X", "0"}};
    int numlic = 30;
    for (const auto &c : casos)
        Licitacao(numlic++, c.modlic, {{"CHAMADAPUB", c.chamada}});
    const QStringList l = Gera2018("DSI");
    ASSERT_EQ(l.size(), int(std::size(casos)) + 1) << l.join(u'\n').toStdString();
    for (int i = 0; i < int(std::size(casos)); ++i)
        EXPECT_EQ(l[i].left(23), "10" + QStringLiteral("0100") + N(30 + i, 12) + "2018" + casos[i].tipo)
            << casos[i].modlic << " " << casos[i].chamada.toString().toStdString();
}

TEST_F(Licitacoes2018Test, DiscountsFollowTheirItemInTheJudgementAndEveryItemOfTheGroupInTheHomologation) {
    // one winner of two items of the item group 1, each with its own discount; the judgement narrows the
    // discounts by item group and item, the homologation by item group alone, so each of its records "10"
    // of the group is followed by the discounts of both items
    Licitacao(40, "PP01");
    Item(40, 1, "900.001", 1, "4", "2");
    Item(40, 2, "900.002", 1, "3", "5");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(40, 501);
    PrecoFinal(40, 501, 1, "1.9", "4", 1, "5");
    PrecoFinal(40, 501, 2, "4.8", "3", 1, "-2");
    const QString vencedor = "2" + QStringLiteral("12345678000190") + "0001";
    const auto desconto = [&](int item, const char *valor, int seq) {
        return Reg({"20", Ident(40), vencedor, N(item, 4), valor, Brancos(265), N(seq, 6)});
    };
    const struct {
        const char *arquivo;
        std::vector<std::pair<const char *, int>> registros; // record code and item (0: none)
    } casos[] = {
        {"JGL", {{"10", 1}, {"20", 1}, {"10", 2}, {"20", 2}, {"30", 0}}},
        {"HML", {{"10", 1}, {"20", 1}, {"20", 2}, {"10", 2}, {"20", 1}, {"20", 2}, {"30", 0}}},
    };
    for (const auto &c : casos) {
        const QStringList l = Gera2018(QLatin1String(c.arquivo));
        ASSERT_EQ(l.size(), qsizetype(c.registros.size()) + 1) << c.arquivo << "\n"
                                                               << l.join(u'\n').toStdString();
        for (size_t i = 0; i < c.registros.size(); ++i) {
            const auto &[registro, item] = c.registros[i];
            const int seq = int(i) + 1;
            if (QLatin1String(registro) == u"10")
                EXPECT_EQ(l[qsizetype(i)].left(45), "10" + Ident(40) + vencedor + N(item, 4))
                    << c.arquivo << " line " << seq;
            else if (QLatin1String(registro) == u"20")
                EXPECT_EQ(l[qsizetype(i)], desconto(item, item == 1 ? "0000000005,00" : "0000000002,00", seq))
                    << c.arquivo << " line " << seq;
            else
                EXPECT_EQ(l[qsizetype(i)].left(22), "30" + Ident(40)) << c.arquivo << " line " << seq;
        }
        EXPECT_EQ(l.last(), Trailer(321, int(c.registros.size()) + 1)) << c.arquivo;
    }
}

// A desk in Brasília, where summer time began at midnight of 04/11/2018 (the clock went from 23:59:59 to
// 01:00): a bidding homologated and adjudicated that day, its dates typed into the timestamp columns, is
// homologated in November with both dates written DDMMYYYY.
TEST_F(Licitacoes2018Test, AHomologationOnTheDaySummerTimeBeganInBrasiliaKeepsItsDates) {
    Licitacao(40, "PP01");
    Exec("UPDATE CADLIC SET DTHOM = '2018-11-04 00:00:00', DTADJ = '2018-11-04 00:00:00' WHERE NUMLIC = 40");
    Item(40, 1, "900.001", 0, "4", "2");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(40, 501);
    PrecoFinal(40, 501, 1, "1.9", "4");
    TFusoHorario brasilia("America/Sao_Paulo");
    auto g = Novo2018();
    GeraMensal(*g, {QStringLiteral("HML")}, QStringLiteral("11 - NOVEMBRO"));
    const QStringList l = Linhas(QStringLiteral("HML1118.txt"));
    QStringList homologacoes;
    for (const QString &linha : l)
        if (linha.startsWith("30" + Ident(40)))
            homologacoes << linha;
    ASSERT_EQ(homologacoes.size(), 1) << l.join(u'\n').toStdString();
    const QString &r = homologacoes.first();
    // dtHomologacao and dtAdjudicacao, then 270 blanks and the sequence
    EXPECT_EQ(r.mid(r.size() - 6 - 270 - 16, 16), "0411201804112018") << r.toStdString();
    EXPECT_EQ(r.mid(r.size() - 6 - 270, 270), Brancos(270));
}

// A discount with cents is written with them, without its sign: the field is an amount of two decimals
// and a percentage of 12,5 is not one of 12 or 13.
TEST_F(Licitacoes2018Test, ADiscountKeepsItsCentsInTheJudgementAndTheHomologation) {
    // one winner of four items, each in an item group of its own, so that each record "10" of both files
    // is followed by the one discount of its item
    const struct {
        const char *desconto, *campo;
    } casos[] = {
        {"12.5", "0000000012,50"},  // a half: neither 12 (to even) nor 13 (away from zero)
        {"-2.75", "0000000002,75"}, // the sign dropped, the cents kept
        {"0.49", "0000000000,49"},  // below a half: not lost as 0
        {"7", "0000000007,00"},     // a whole discount as before
    };
    Licitacao(40, "PP01");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(40, 501);
    for (int k = 1; k <= 4; ++k) {
        Item(40, k, k % 2 ? "900.001" : "900.002", k, "4", "2");
        PrecoFinal(40, 501, k, "1.9", "4", 1, casos[k - 1].desconto);
    }
    for (const char *arquivo : {"JGL", "HML"}) {
        const QStringList l = Gera2018(QLatin1String(arquivo));
        ASSERT_EQ(l.size(), 10) << arquivo << "\n" << l.join(u'\n').toStdString();
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(l[2 * k - 1], Reg({"20", Ident(40), "2" + QStringLiteral("12345678000190") + N(k, 4), N(k, 4),
                                         QLatin1String(casos[k - 1].campo), Brancos(265), N(2 * k, 6)}))
                << arquivo << " " << casos[k - 1].desconto;
    }
}

TEST_F(Licitacoes2018Test, AProcessOfAUnitWithoutCourtCodeKeepsItsDetailRecordsInEveryFile) {
    // the items belong to a unit without court code, written "00"; the details of the process are found
    // by the same reading on both sides, so none of them is lost
    UnidadeSemCodigo();
    // an adhesion (a bidding too) and a waiver of a public call, each with its item, a supplier with a
    // certificate and a winning price with a discount
    Licitacao(70, "PP01", {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", "0031"}});
    Licitacao(71, "DI01", {{"CHAMADAPUB", "S"}, {"ARTIGO_INCISO", "ART. 24"}});
    Fornecedor(301, "02", QStringLiteral("Ana Souza"), "111.222.333-44");
    Ficha9001();
    for (const auto &[numlic, codif] : {std::pair{70, 501}, std::pair{71, 502}}) {
        SoItem(numlic, 1, "900.001", 0, "4", "2", kCentroCustoSemCodigo);
        Status(numlic, 1, 1, 0);
        Fornecedor(codif, "01", QStringLiteral("Papelaria %1").arg(codif), "12.345.678/0001-90");
        Participante(numlic, codif);
        Certidao(numlic, codif, codif, QStringLiteral("CERTIDAO INSS"), "123");
        PrecoFinal(numlic, codif, 1, "1.9", "4", 1, "5");
    }
    Insere("RESPFASELIC", {{"DB", 1}, {"NUMLIC", 71}, {"CODIF", 301}, {"NOME_FASE", "1 - Abertura"}});
    Requisicao(71);
    LinhaDotacao(71, "7.6");
    const struct {
        const char *arquivo;
        int filler;
        QStringList registros;
    } casos[] = {
        {"HBL", 921, {"10", "20"}},
        {"JGL", 321, {"10", "20", "30"}},
        {"HML", 321, {"10", "20", "30"}},
        {"ARP", 670, {"10", "11", "12", "20"}},
        {"DSI", 1038, {"10", "11", "12", "13", "14", "15"}},
    };
    for (const auto &c : casos) {
        const QStringList l = Gera2018(QLatin1String(c.arquivo));
        ASSERT_EQ(l.size(), c.registros.size() + 1) << c.arquivo << "\n" << l.join(u'\n').toStdString();
        for (qsizetype i = 0; i < c.registros.size(); ++i)
            EXPECT_EQ(l[i].left(6), c.registros[i] + "0100") << c.arquivo << " line " << i + 1;
        EXPECT_EQ(l.last(), Trailer(c.filler, int(c.registros.size()) + 1)) << c.arquivo;
    }
}

TEST_F(Licitacoes2018Test, TheKindOfResponsibilityIsTheNumberInTheFirstTwoCharactersOfThePhase) {
    // one bidding per phase name, in the order of the biddings; the kind as written in position 23, the
    // digits the database finds in the name's first two characters, none read as 0
    const struct {
        QVariant fase;
        const char *tipo;
    } casos[] = {{"3 - Julgamento", "3"},   {"01 - Abertura", "1"}, {"Abertura", "0"},
                 {"A2 - Adjudicação", "2"}, {"Fase 4", "0"},        {QVariant(), "0"}};
    Fornecedor(301, "02", QStringLiteral("Ana Souza"), "111.222.333-44");
    // a company is never a responsible person
    Fornecedor(302, "01", QStringLiteral("Papelaria 302"), "12.345.678/0001-90");
    int numlic = 20;
    for (const auto &c : casos) {
        Licitacao(numlic, "PP01");
        for (int codif : {301, 302})
            Insere("RESPFASELIC", {{"DB", 1}, {"NUMLIC", numlic}, {"CODIF", codif}, {"NOME_FASE", c.fase}});
        ++numlic;
    }
    const QStringList l = Gera2018("RPL");
    ASSERT_EQ(l.size(), qsizetype(std::size(casos)) + 1) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < qsizetype(std::size(casos)); ++i)
        EXPECT_EQ(l[i].left(34),
                  "10" + QStringLiteral("0100") + "2018" + N(20 + int(i), 12) + casos[i].tipo + "11122233344")
            << casos[i].fase.toString().toStdString();
    EXPECT_EQ(l.last(), Trailer(389, int(std::size(casos)) + 1));
}

TEST_F(Licitacoes2018Test, AGlobalOrItemGroupProposalIsJudgedAndHomologatedAsOneItemOfQuantityOne) {
    // bidding 50 judged globally, its items without item group; bidding 51 by item group, the group 3
    // described; one winning price each
    Licitacao(50, "PP01", {{"DISCR7", QStringLiteral("Menor Preco Global")}});
    Licitacao(51, "PP01", {{"DISCR7", QStringLiteral("Menor Preco Global")}});
    for (int numlic : {50, 51}) {
        const int lote = numlic == 50 ? 0 : 3;
        SoItem(numlic, 1, "900.001", lote, "5", "2.5");
        SoItem(numlic, 2, "900.002", lote, "8", "4.25");
        Status(numlic, 1, -1, lote);
    }
    Insere("CADLOTELIC", {{"DB", 1}, {"NUMLIC", 51}, {"LOTELIC", 3}, {"DESCR", QStringLiteral("Papelaria")}});
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    for (int numlic : {50, 51}) {
        Participante(numlic, 501);
        PrecoFinal(numlic, 501, 1, "30.5", "13");
    }
    const QString vencedor = "2" + QStringLiteral("12345678000190");
    const struct {
        int numlic;
        const char *lote, *descricao;
    } propostas[] = {{50, "0001", "Proposta para todos os itens"}, {51, "0003", "Papelaria"}};
    // the judgement: price, then quantity and unit; the homologation: quantity and unit, then price; each
    // record "10" followed by its discount
    for (const char *arquivo : {"JGL", "HML"}) {
        const QStringList l = Gera2018(QLatin1String(arquivo));
        ASSERT_EQ(l.size(), 7) << arquivo << "\n" << l.join(u'\n').toStdString();
        for (int i = 0; i < 2; ++i) {
            const auto &p = propostas[i];
            const QString quantidadeUnidade = QStringLiteral("0000000001,00") + "01";
            const QString preco = QStringLiteral("0000000030,50");
            EXPECT_EQ(
                l[2 * i],
                Reg({"10", Ident(p.numlic), vencedor, p.lote, "0001", S(QLatin1String(p.descricao), 250),
                     QLatin1String(arquivo) == u"JGL" ? preco + quantidadeUnidade : quantidadeUnidade + preco,
                     N(2 * i + 1, 6)}))
                << arquivo << " " << p.numlic;
            EXPECT_EQ(l[2 * i + 1].left(45), "20" + Ident(p.numlic) + vencedor + p.lote + "0001")
                << arquivo << " " << p.numlic;
        }
    }
}

TEST_F(Licitacoes2018Test, TheHomologationHasNoAdjudicationDateForAPriceRegistry) {
    const std::pair<const char *, const char *> casos[] = {{"S", "00000000"}, {"N", "12032018"}};
    int numlic = 55;
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    for (const auto &[registro, adjudicacao] : casos) {
        Licitacao(numlic, "PP01",
                  {{"REGISTROPRECO", QLatin1String(registro)},
                   {"DTADJ", QDateTime(QDate(2018, 3, 12), QTime(0, 0))}});
        Item(numlic, 1, "900.001", 0, "4", "2");
        Participante(numlic, 501);
        PrecoFinal(numlic, 501, 1, "1.9", "4");
        ++numlic;
    }
    const QStringList l = Gera2018("HML");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(l[4 + i], Reg({"30", Ident(55 + i), "2", "12345678000190", "10032018", casos[i].second,
                                 Brancos(270), N(5 + i, 6)}))
            << casos[i].first;
}

TEST_F(Licitacoes2018Test, AWaiverReportsItsFirstPublicationEvenWithoutDate) {
    // the first publication (lowest code) has a kind but no date, a later one both
    Licitacao(13, "DI01", {{"ARTIGO_INCISO", "ART. 24, II"}});
    Insere("PUBLICLIC", {{"DB", 1},
                         {"PK_PUBLICLIC", 1302},
                         {"NUMLIC", 13},
                         {"CODPUBL", 2},
                         {"DTPUB", QDate(2018, 3, 5)},
                         {"TIPOPUBL", "DOE"}});
    Insere("PUBLICLIC",
           {{"DB", 1}, {"PK_PUBLICLIC", 1301}, {"NUMLIC", 13}, {"CODPUBL", 1}, {"TIPOPUBL", "DOM"}});
    auto g = Novo2018();
    GeraMensal(*g, {"DSI"});
    const QStringList l = Linhas("DSI0318.txt");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(282, 508), S("ART. 24, II", 250) + S("ART. 24, II", 250) + "00000000");
    EXPECT_EQ(l[0].mid(790, 250), S("DOM", 250));
    const QStringList log = Log(*g, true).filter("L.DSI");
    ASSERT_EQ(log.size(), 1) << Log(*g).join(u'\n').toStdString();
    EXPECT_EQ(log[0].section(u'|', 0, 0), "L.DSI.0012");
    EXPECT_TRUE(log[0].endsWith(QStringLiteral(" \"13/18\"."))) << log[0].toStdString();
}

TEST_F(Licitacoes2018Test, AnAdhesionWithTwoOpeningResponsiblesIsWrittenOnceForEachWithItsItems) {
    Licitacao(92, "PP01", {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", "0032"}});
    // two persons of the opening phase of the last session, one of another phase
    const std::pair<int, const char *> responsaveis[] = {
        {301, "01 - Abertura"}, {302, "01 - Abertura"}, {303, "02 - Edital"}};
    for (const auto &[codif, fase] : responsaveis) {
        Fornecedor(codif, "02", QStringLiteral("Pessoa %1").arg(codif), "111.222.333-44");
        Insere(
            "RESPFASELIC",
            {{"DB", 1}, {"NUMLIC", 92}, {"CODIF", codif}, {"SESSAO", 1}, {"NOME_FASE", QLatin1String(fase)}});
    }
    Item(92, 1, "900.001", 0, "10", "2.5");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(92, 501);
    PrecoFinal(92, 501, 1, "2.4", "10", 1, "3");
    const QStringList l = Gera2018("ARP");
    ASSERT_EQ(l.size(), 9) << l.join(u'\n').toStdString();
    const QString adesao = "0102" + QStringLiteral("0032") + "02022018";
    QStringList nomes;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(l[4 * i].left(18), "10" + adesao);
        nomes << l[4 * i].mid(431, 50).trimmed();
        EXPECT_EQ(l[4 * i + 1].left(26), "11" + adesao + "0001" + "0001");
        EXPECT_EQ(l[4 * i + 2].left(26), "12" + adesao + "0001" + "0001");
        EXPECT_EQ(l[4 * i + 3].left(26), "20" + adesao + "0001" + "0001");
    }
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"Pessoa 301", "Pessoa 302"}));
    EXPECT_EQ(l[8], Trailer(670, 9));
}

TEST_F(Licitacoes2018Test, TheOpeningSumsTheBudgetLinesOfEachClassificationAndSource) {
    // no criterion: judged item by item, its code "0"; the item in item group 2
    Licitacao(48, "PP01", {{"DISCR7", QVariant()}});
    Item(48, 1, "900.001", 2, "10", "3.5");
    Ficha9001();
    Requisicao(48);
    // two lines without a link group of their own (the allocation's 100), one with its own 200
    for (const char *valor : {"10.5", "2.25"})
        LinhaDotacao(48, valor);
    Insere("ICADORC_FIC",
           {{"DB", 1},
            {"ID_CADORC", 48},
            {"ITEM", 1},
            {"FICHA", 9001},
            {"ELEMENTO", "30"},
            {"DESDOBRO", "01"},
            {"VINGRUPO", "200"}},
           {}, {{"VALOR", "1"}});
    const QStringList l = Gera2018("ABL");
    ASSERT_EQ(l.size(), 6) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(66, 1), "0");
    EXPECT_EQ(l[1], Reg({"11", Ident(48), "0002", "0001", "00000000", S("Caneta azul UN", 250), "0000000003,50",
                         "0000000010,00", "01", "0000000000,00", Brancos(699), "000002"}));
    EXPECT_EQ(l[2].left(30), "12" + Ident(48) + "0002" + "0001");
    // function 04, sub-function 122, programme 0001, activity 2 001, element 3 3 90 30, sub-element 01
    const QString classificacao = "04" + QStringLiteral("122") + "0001" + "2" + "001" + "339030" + "01";
    EXPECT_EQ(l[3], Reg({"13", Ident(48), classificacao, "100100", "0000000012,75", Brancos(966), "000004"}));
    EXPECT_EQ(l[4], Reg({"13", Ident(48), classificacao, "100200", "0000000001,00", Brancos(966), "000005"}));
    EXPECT_EQ(l[5], Trailer(1026, 6));
}

TEST_F(Licitacoes2018Test, TheDecreeFileWritesAnEmptyRecordForEachClientRowOfExerciseMinusOne) {
    Insere("CADCLI", {{"DB", 2}, {"MEXER", "-1"}});
    const QStringList l = Gera2018("DMR");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", "00", "0", "00000000", "00000000", "00000000", "000001"}));
    EXPECT_EQ(l[1], Trailer(27, 2));
}

TEST_F(Licitacoes2018Test, ItemGroupsOfEveryProcurementFileFollowOneAnotherAsTexts) {
    // Items 2 and 10 of a bidding judged item by item and without item groups take their own numbers as
    // item group. A global proposal's item group is the text '1', so the item group column is a text in
    // every branch and the records sort by it as texts: "10" before "2".
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    const auto processo = [&](int numlic, const char *modlic, const QVariantMap &extra) {
        Licitacao(numlic, modlic, extra);
        for (int item : {2, 10}) {
            Item(numlic, item, "900.001", 0, "4", "2");
            PrecoFinal(numlic, 501, item, "1.9", "4");
        }
        Participante(numlic, 501);
        Certidao(numlic, 501, numlic, "CERTIDAO INSS", "123");
    };
    processo(60, "PP01", {});
    processo(61, "DI01", {{"CHAMADAPUB", "S"}});
    processo(62, "PP01", {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", "0031"}});
    const QStringList duas = {"0010", "0002", "0010", "0002"}; // biddings 60 and 62
    const QStringList uma = {"0010", "0002"};
    const struct {
        const char *arquivo, *registro;
        int posicao; // of the item group, from 1
        QStringList lotes;
    } casos[] = {
        {"ABL", "11", 23, duas}, {"ABL", "12", 23, duas}, {"HBL", "20", 46, duas}, {"JGL", "10", 38, duas},
        {"JGL", "20", 38, duas}, {"HML", "10", 38, duas}, {"HML", "20", 38, duas}, {"ARP", "11", 19, uma},
        {"ARP", "12", 19, uma},  {"ARP", "20", 19, uma},  {"DSI", "12", 24, uma},  {"DSI", "14", 39, uma},
        {"DSI", "15", 47, uma},
    };
    QHash<QString, QStringList> arquivos;
    for (const auto &c : casos) {
        const QString arquivo = QLatin1String(c.arquivo);
        if (!arquivos.contains(arquivo))
            arquivos.insert(arquivo, Gera2018(arquivo));
        QStringList lotes;
        for (const QString &linha : arquivos.value(arquivo))
            if (linha.startsWith(QLatin1String(c.registro)))
                lotes << linha.mid(c.posicao - 1, 4);
        EXPECT_EQ(lotes, c.lotes) << c.arquivo << " " << c.registro << "\n"
                                  << arquivos.value(arquivo).join(u'\n').toStdString();
    }
}

TEST_F(Licitacoes2018Test, ItemsOfOneItemGroupFollowOneAnotherAsNumbers) {
    // items 10 and 2 of the item group 1: the item is the proposal's number, so 2 comes before 10
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Licitacao(64, "PP01");
    for (int item : {10, 2}) {
        Item(64, item, "900.001", 1, "4", "2");
        PrecoFinal(64, 501, item, "1.9", "4");
    }
    Participante(64, 501);
    const struct {
        const char *arquivo, *registro;
        int posicao; // of the item, from 1
    } casos[] = {{"ABL", "11", 27}, {"JGL", "10", 42}, {"HML", "10", 42}};
    for (const auto &c : casos) {
        QStringList itens;
        const QStringList l = Gera2018(QLatin1String(c.arquivo));
        for (const QString &linha : l)
            if (linha.startsWith(QLatin1String(c.registro)))
                itens << linha.mid(c.posicao - 5, 8);
        EXPECT_EQ(itens, (QStringList{"00010002", "00010010"})) << c.arquivo << "\n"
                                                                << l.join(u'\n').toStdString();
    }
}

TEST_F(Licitacoes2018Test, EachParticipantsItemGroupsFollowOneAnotherBeforeTheNextParticipant) {
    // two participants of the item groups 1 and 2: the records go by bidding, session, participant,
    // item group and item, so the first participant's groups both come before the second's
    Fornecedor(502, "01", QStringLiteral("Papelaria 502"), "98.765.432/0001-10");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    for (const auto &[numlic, modlic] : {std::pair{66, "PP01"}, std::pair{67, "DI01"}}) {
        Licitacao(numlic, modlic);
        Item(numlic, 1, "900.001", 1, "4", "2");
        Item(numlic, 2, "900.002", 2, "3", "5");
        for (int codif : {502, 501}) {
            Participante(numlic, codif);
            Certidao(numlic, codif, numlic * 1000 + codif, "CERTIDAO INSS", "123");
            for (int item : {2, 1})
                PrecoFinal(numlic, codif, item, "1.9", "4");
        }
    }
    const QStringList esperado = {"12345678000190|0001", "12345678000190|0002", "98765432000110|0001",
                                  "98765432000110|0002"};
    const struct {
        const char *arquivo, *registro;
        int documento, lote; // positions, from 1
    } casos[] = {{"HBL", "20", 24, 46}, {"JGL", "10", 24, 38}, {"HML", "10", 24, 38}, {"DSI", "14", 25, 39}};
    for (const auto &c : casos) {
        QStringList ordem;
        const QStringList l = Gera2018(QLatin1String(c.arquivo));
        for (const QString &linha : l)
            if (linha.startsWith(QLatin1String(c.registro)))
                ordem << linha.mid(c.documento - 1, 14) + u'|' + linha.mid(c.lote - 1, 4);
        EXPECT_EQ(ordem, esperado) << c.arquivo << "\n" << l.join(u'\n').toStdString();
    }
}

// The opening's edital check is made for each bidding before its record "10" and carries that record's
// line, however many records the earlier biddings wrote: a bidding whose only publication is not marked
// as edital has no edital date. It counts as an error and the record is written all the same.
TEST_F(Licitacoes2018Test, TheEditalCheckOfALaterBiddingCarriesTheLineOfItsOwnOpeningRecord) {
    const struct {
        int numlic;
        const char *edital;
    } licitacoes[] = {{80, "S"}, {81, "N"}};
    for (const auto &l : licitacoes) {
        Licitacao(l.numlic, "PP01");
        Item(l.numlic, 1, "900.001", 0, "2", "3");
        Insere("PUBLICLIC", {{"DB", 1},
                             {"PK_PUBLICLIC", l.numlic * 10 + 1},
                             {"NUMLIC", l.numlic},
                             {"CODPUBL", 1},
                             {"EDITAL", QLatin1String(l.edital)},
                             {"DTPUB", QDate(2018, 2, 6)}});
    }
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    // bidding 80: records 10, 11, 12 on lines 1 to 3; bidding 81: its record 10 on line 4
    const QStringList l = Linhas("ABL0318.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(50, 8), "06022018");
    EXPECT_EQ(l[3].left(22), "10" + Ident(81));
    EXPECT_EQ(l[3].mid(50, 8), "00000000");
    EXPECT_EQ(l[3].right(6), "000004");
    const QStringList log = Log(*g, true).filter("M.ABL");
    ASSERT_EQ(log, QStringList({QStringLiteral(
                       "M.ABL.0010|E|ABL0318.txt|4|Campo \"Edital\" não foi selecionado!|Entre no Módulo "
                       "Compras, no menu clique em Licitação > Fase da Licitação > Cadastro da Licitação e "
                       "Localize a licitação de nº 81/18 depois de localizada, clique no botão Fases > "
                       "Publicações > Listagem, Seleciona a publicação e marque a opção Edital.")}));
    EXPECT_EQ(Conclusao("ABL0318.txt").section(u'|', 2), "1 ERROS!|0");
}

// The waiver checks test their field for blanks, not only for an empty text, and each logs on the line
// of its own process's record "10"; a process of blanks is written with blanks.
TEST_F(Licitacoes2018Test, WaiverChecksTakeBlanksAsEmptyOnTheLineOfTheirOwnProcess) {
    const struct {
        int numlic;
        const char *artigo, *veiculo;
    } processos[] = {{20, "ART. 24, II", "DOM"}, {21, "   ", "  "}};
    for (const auto &p : processos) {
        Licitacao(p.numlic, "DI02", {{"ARTIGO_INCISO", QLatin1String(p.artigo)}});
        Insere("PUBLICLIC", {{"DB", 1},
                             {"PK_PUBLICLIC", p.numlic * 10 + 1},
                             {"NUMLIC", p.numlic},
                             {"CODPUBL", 1},
                             {"DTPUB", QDate(2018, 3, 5)},
                             {"TIPOPUBL", QLatin1String(p.veiculo)}});
    }
    auto g = Novo2018();
    GeraMensal(*g, {"DSI"});
    const QStringList l = Linhas("DSI0318.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // no item: no unit of a cost centre
    EXPECT_EQ(l[1].left(23), "10" + QStringLiteral("0100") + N(21, 12) + "2018" + "1");
    EXPECT_EQ(l[1].mid(282, 758), Brancos(500) + "05032018" + Brancos(250));
    QStringList codigos;
    for (const QString &r : Log(*g, true).filter("L.DSI"))
        codigos << r.section(u'|', 0, 3) + u'|' + r.section(u'|', 5).right(9);
    EXPECT_EQ(codigos,
              QStringList({"L.DSI.0010|E|DSI0318.txt|2| \"21/18\".", "L.DSI.0011|E|DSI0318.txt|2| \"21/18\".",
                           "L.DSI.0013|E|DSI0318.txt|2| \"21/18\"."}));
    EXPECT_EQ(Conclusao("DSI0318.txt").section(u'|', 2), "3 ERROS!|0");
}

// The judgement dates are one record "30" per bidding of the month, whether or not it has final
// prices: biddings without any write no record "10" or "20", and one without its judgement date has an
// empty date. The two indicators are letters in a numeric field of one, so each reads "0".
TEST_F(Licitacoes2018Test, EveryBiddingOfTheMonthHasItsJudgementDatesEvenWithoutFinalPrices) {
    Licitacao(56, "PP01", {{"DTREAL", QVariant()}});
    Licitacao(57, "PP01");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    for (int numlic : {56, 57}) {
        Item(numlic, 1, "900.001", 0, "4", "2");
        Participante(numlic, 501);
    }
    const QStringList l = Gera2018("JGL");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"30", Ident(56), "00000000", "0", "0", Brancos(291), "000001"}));
    EXPECT_EQ(l[1], Reg({"30", Ident(57), "01032018", "0", "0", Brancos(291), "000002"}));
    EXPECT_EQ(l[2], Trailer(321, 3));
}

// An adhesion writes its responsible person's postal code reduced to its digits, whatever the dash or
// letters stored with it (the column holds nine characters); a quoted item without winner has no record "12",
// and an adhesion without winners no record "20".
TEST_F(Licitacoes2018Test, AnAdhesionsPostalCodeIsItsDigitsAndItemsWithoutWinnerHaveNoFinalPrice) {
    const struct {
        int numlic, codif;
        const char *orgao, *cep, *escrito;
        bool vencedor;
    } adesoes[] = {{93, 301, "0031", "74000-000", "74000000", true},
                   {94, 302, "0032", "74A00-000", "7400000 ", false}};
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    for (const auto &a : adesoes) {
        Licitacao(
            a.numlic, "PP01",
            {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", QLatin1String(a.orgao)}});
        Fornecedor(a.codif, "02", QStringLiteral("Pessoa %1").arg(a.codif), "111.222.333-44",
                   {{"CEP", QLatin1String(a.cep)}});
        Insere("RESPFASELIC", {{"DB", 1},
                               {"NUMLIC", a.numlic},
                               {"CODIF", a.codif},
                               {"SESSAO", 1},
                               {"NOME_FASE", "01 - Abertura"}});
        Item(a.numlic, 1, "900.001", 0, "10", "2.5");
        Item(a.numlic, 2, "900.002", 0, "5", "1");
        Participante(a.numlic, 501);
        if (a.vencedor)
            PrecoFinal(a.numlic, 501, 1, "2.4", "10", 1, "3");
    }
    const QStringList l = Gera2018("ARP");
    // 93: its record 10, item 1 with its winner, item 2 alone, the winner's discount; 94: its record 10
    // and its two items
    const std::pair<const char *, int> registros[] = {{"10", 93}, {"11", 93}, {"12", 93}, {"11", 93},
                                                      {"20", 93}, {"10", 94}, {"11", 94}, {"11", 94}};
    ASSERT_EQ(l.size(), qsizetype(std::size(registros)) + 1) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < qsizetype(std::size(registros)); ++i) {
        const auto &[registro, numlic] = registros[i];
        EXPECT_EQ(l[i].left(10), registro + QStringLiteral("0102") + (numlic == 93 ? "0031" : "0032"))
            << "line " << i + 1;
    }
    EXPECT_EQ(l[1].mid(22, 4), "0001");
    EXPECT_EQ(l[2].mid(22, 4), "0001");
    EXPECT_EQ(l[3].mid(22, 4), "0002");
    EXPECT_EQ(l[0].mid(573, 8), QLatin1String(adesoes[0].escrito));
    EXPECT_EQ(l[5].mid(573, 8), QLatin1String(adesoes[1].escrito));
    EXPECT_EQ(l.last(), Trailer(670, int(std::size(registros)) + 1));
}

// A waiver's responsible persons: the kind is the number the database finds in the phase's first two
// characters ("03" reads 3, letters none, 0); the postal code as stored, cut to its width; the
// telephone's digits. A process without public call has its suppliers' records "14" and no "15".
TEST_F(Licitacoes2018Test, AWaiversResponsiblePersonsAndItsSuppliersWithoutPublicCall) {
    const QVariantMap pessoa = {
        {"ENDER", "Rua B"},   {"BAIRRO", "Centro"},        {"CEPCI", QStringLiteral("Goiânia")},
        {"CEP", "74000-000"}, {"TELEF", "(62) 3201-5555"}, {"EMAIL", "ana@vila.go.gov.br"}};
    Fornecedor(301, "02", QStringLiteral("Ana Souza"), "111.222.333-44", pessoa);
    Fornecedor(302, "02", QStringLiteral("Bruno Lima"), "222.333.444-55");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    const std::pair<int, const char *> processos[] = {{14, "03 - Ratificação"}, {15, "Abertura"}};
    for (const auto &[numlic, fase] : processos) {
        Licitacao(numlic, "DI01", {{"ARTIGO_INCISO", "ART. 24, II"}});
        Insere("RESPFASELIC", {{"DB", 1},
                               {"NUMLIC", numlic},
                               {"CODIF", numlic == 14 ? 301 : 302},
                               {"NOME_FASE", QString::fromUtf8(fase)}});
    }
    Item(14, 1, "900.001", 0, "4", "2");
    Participante(14, 501);
    Certidao(14, 501, 1, "CERTIDAO INSS", "123");
    PrecoFinal(14, 501, 1, "1.9", "4");
    const QStringList l = Gera2018("DSI");
    const QStringList registros = {"10", "11", "12", "14", "10", "11"};
    ASSERT_EQ(l.size(), registros.size() + 1) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < registros.size(); ++i)
        EXPECT_EQ(l[i].left(2), registros[i]) << "line " << i + 1;
    EXPECT_EQ(l[1], Reg({"11", "0102", N(14, 12), "2018", "1", "3", "11122233344", S("Ana Souza", 100),
                         S("Rua B", 50), S("Centro", 20), S(QStringLiteral("Goiânia"), 20), "GO", "74000-00",
                         "6232015555", S("ana@vila.go.gov.br", 80), Brancos(715), "000002"}));
    // a process without items has no unit
    EXPECT_EQ(l[5].left(35), "11" + QStringLiteral("0100") + N(15, 12) + "2018" + "1" + "0" + "22233344455");
    EXPECT_EQ(l.last(), Trailer(1038, int(registros.size()) + 1));
}

// Waivers and non-requirements of the month, whatever data they hold, are in none of the bidding files.
TEST_F(Licitacoes2018Test, WaiversAndNonRequirementsOfTheMonthAreInNoBiddingFile) {
    Fornecedor(301, "02", QStringLiteral("Ana Souza"), "111.222.333-44");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    int numlic = 84;
    for (const char *modlic : {"DI01", "DI02", "IN01"}) {
        Licitacao(numlic, modlic, {{"CHAMADAPUB", "S"}});
        Item(numlic, 1, "900.001", 0, "2", "3.5");
        Participante(numlic, 501);
        Certidao(numlic, 501, numlic, "CERTIDAO INSS", "123");
        PrecoFinal(numlic, 501, 1, "3.4", "2");
        Insere("RESPFASELIC",
               {{"DB", 1}, {"NUMLIC", numlic}, {"CODIF", 301}, {"NOME_FASE", "01 - Abertura"}});
        Insere("PARECERLIC", {{"DB", 1},
                              {"CODPARECER", numlic},
                              {"NUMLIC", numlic},
                              {"SESSAO", 1},
                              {"PARECERDT", QDate(2018, 2, 10)},
                              {"PARECER", "T"},
                              {"PARECERRESP", QStringLiteral("Lúcia Campos")},
                              {"PARECERRESPDOC", "321.654.987-00"},
                              {"PARECERRESPTPDOC", "C"}});
        ++numlic;
    }
    const std::pair<const char *, int> arquivos[] = {{"ABL", 1026}, {"RPL", 389}, {"HBL", 921},
                                                     {"JGL", 321},  {"HML", 321}, {"PRL", 330}};
    for (const auto &[arquivo, filler] : arquivos)
        EXPECT_EQ(Gera2018(QLatin1String(arquivo)), QStringList{Trailer(filler, 1)}) << arquivo;
    // they are the waiver file's
    EXPECT_EQ(Gera2018("DSI").filter(QRegularExpression("^10")).size(), 3);
}

// The source of a budget line is its source group read as a number, its code (869 written "00") and its
// link group: a group stored "01" is group 1, so its lines join those of group "1" in one six-digit
// source, and so do those of the code 869. In the opening and in the waiver file alike.
TEST_F(Licitacoes2018Test, TheSourceOfABudgetLineReadsItsGroupAsANumberAndTheCode869AsZeros) {
    const struct {
        int ficha;
        const char *grupo, *codigo, *valor;
    } fichas[] = {
        {9001, "1", "00", "1"}, {9002, "01", "00", "2"}, {9003, "1", "869", "4"}, {9004, "02", "00", "8"}};
    for (const auto &f : fichas)
        Insere("DESDIS", {{"DB", 1},
                          {"PK_DESDIS", 990000 + f.ficha},
                          {"FICHA", f.ficha},
                          {"EMPRESA", 1},
                          {"PROGRAMA", "0001"},
                          {"FUNCAO", "04"},
                          {"SUBFUNCAO", "122"},
                          {"PROJATIV", "2001"},
                          {"CATEGORIA", "3"},
                          {"GRUPO", "3"},
                          {"MODALIDADE", "90"},
                          {"FONGRUPO", QLatin1String(f.grupo)},
                          {"FONCODIGO", QLatin1String(f.codigo)},
                          {"VINGRUPO", "100"}});
    for (const auto &[numlic, modlic] : {std::pair{48, "PP01"}, std::pair{49, "DI01"}}) {
        Licitacao(numlic, modlic, {{"ARTIGO_INCISO", "ART. 24"}});
        Item(numlic, 1, "900.001", 0, "10", "3.5");
        Requisicao(numlic);
        for (const auto &f : fichas)
            Insere("ICADORC_FIC",
                   {{"DB", 1},
                    {"ID_CADORC", numlic},
                    {"ITEM", 1},
                    {"FICHA", f.ficha},
                    {"ELEMENTO", "30"},
                    {"DESDOBRO", "01"}},
                   {}, {{"VALOR", QLatin1String(f.valor)}});
    }
    const QString classificacao = "04" + QStringLiteral("122") + "0001" + "2" + "001" + "339030" + "01";
    const struct {
        const char *arquivo;
        QString processo;
        int primeira, filler; // line of the first record "13"
    } casos[] = {{"ABL", Ident(48), 4, 966}, {"DSI", "0102" + N(49, 12) + "2018" + "1", 3, 977}};
    for (const auto &c : casos) {
        const QStringList l = Gera2018(QLatin1String(c.arquivo));
        ASSERT_EQ(l.size(), c.primeira + 2) << c.arquivo << "\n" << l.join(u'\n').toStdString();
        EXPECT_EQ(l[c.primeira - 1], Reg({"13", c.processo, classificacao, "100100", "0000000007,00",
                                          Brancos(c.filler), N(c.primeira, 6)}))
            << c.arquivo;
        EXPECT_EQ(l[c.primeira], Reg({"13", c.processo, classificacao, "200100", "0000000008,00",
                                      Brancos(c.filler), N(c.primeira + 1, 6)}))
            << c.arquivo;
    }
}

// The winners are the final prices whose place reads as the number 1: one stored "01" wins, one stored
// blank or as a text that is no number is no winner, and neither stops the homologation, the adhesion
// or the waiver file. Each file carries the winner's records alone.
TEST_F(Licitacoes2018Test, APlaceStoredBlankOrNoNumberIsNoWinnerAndStopsNoFile) {
    Licitacao(60, "PP01", {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", "0031"}});
    Licitacao(61, "DI01", {{"ARTIGO_INCISO", "ART. 24"}});
    const struct {
        int codif;
        const char *documento, *colocacao;
    } participantes[] = {{501, "12.345.678/0001-90", "01"}, {502, "98.765.432/0001-10", ""},
                         {503, "11.111.111/0001-11", "X"}};
    for (const auto &p : participantes)
        Fornecedor(p.codif, "01", QStringLiteral("Papelaria %1").arg(p.codif), p.documento);
    for (int numlic : {60, 61}) {
        Item(numlic, 1, "900.001", 0, "10", "2.5");
        for (const auto &p : participantes) {
            Participante(numlic, p.codif);
            PrecoFinalNaColocacao(numlic, p.codif, 1, "2.4", "10", QLatin1String(p.colocacao));
        }
    }
    const QString vencedor = "2" + QStringLiteral("12345678000190");
    auto g = Novo2018();
    ASSERT_TRUE(GeraMensal(*g, {"HML", "ARP", "DSI"})) << Log(*g).join(u'\n').toStdString();
    // the homologation: the winner's item, its discount and its dates
    const QStringList hml = Linhas("HML0318.txt");
    ASSERT_EQ(hml.size(), 4) << hml.join(u'\n').toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hml[i].left(37), QLatin1String(i == 0 ? "10" : i == 1 ? "20" : "30") + Ident(60) + vencedor)
            << i;
    // the adhesion: the process, its quoted item, the winner's final price and its discount
    const QStringList arp = Linhas("ARP0318.txt");
    ASSERT_EQ(arp.size(), 5) << arp.join(u'\n').toStdString();
    EXPECT_EQ(arp[2].left(2) + arp[2].mid(417, 15), "12" + vencedor);
    EXPECT_EQ(arp[3].left(2) + arp[3].mid(389, 15), "20" + vencedor);
    // the waiver: the process, its quoted item and the winner's final price
    const QStringList dsi = Linhas("DSI0318.txt");
    ASSERT_EQ(dsi.size(), 4) << dsi.join(u'\n').toStdString();
    EXPECT_EQ(dsi[2].left(38), "14" + QStringLiteral("0102") + N(61, 12) + "2018" + "1" + vencedor);
}

// A waiver's suppliers are one record "14" per winning price and one record "15" per accredited
// supplier and item, whatever place its final prices hold: a supplier with a second final price of the
// same item in its last session, of another place, is accredited once for it.
TEST_F(Licitacoes2018Test, ASupplierWithTwoFinalPricesOfOneItemIsAccreditedOnceForIt) {
    Licitacao(62, "IN01", {{"CHAMADAPUB", "S"}, {"ARTIGO_INCISO", "ART. 25"}});
    Item(62, 1, "900.001", 0, "10", "2.5");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(62, 501);
    PrecoFinal(62, 501, 1, "2.4", "10", 1);
    Insere("CADPRO_FINAL", {{"DB", 1},
                            {"PK_CADPRO_FINAL", 999001},
                            {"NUMLIC", 62},
                            {"CODIF", 501},
                            {"ITEMP", 1},
                            {"SUBEM", "2"},
                            {"ULT_SESSAO", 1}},
           {}, {{"VAUNF", "2.4"}, {"PERCF", "0"}});
    const QStringList l = Gera2018("DSI");
    // the process, its quoted item, the winning price, the accreditation; the trailer
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    const QString fornecedor = "0102" + N(62, 12) + "2018" + "3" + "2" + "12345678000190";
    EXPECT_EQ(l[2].left(38), "14" + fornecedor);
    EXPECT_EQ(l[3].left(38), "15" + fornecedor);
    EXPECT_EQ(l[4], Trailer(1038, 5));
}

// The biddings of a run are those whose own row (CADLICITACAO) names an entity of the run's list,
// whatever entity the bidding's register row names; a bidding without modality is neither a bidding
// nor a waiver, and a price registry adhesion needs its price-registry flag set (a null one is none).
TEST_F(Licitacoes2018Test, TheBiddingsOfARunAreThoseOfItsEntitiesByTheBiddingsOwnRow) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 5, 2)");
    Licitacao(70, "PP01");
    Licitacao(71, "PP01");
    Exec("UPDATE CADLICITACAO SET EMPRESA = 2 WHERE NUMLIC = 71");
    Licitacao(72, "PP01");
    Exec("UPDATE CADLICITACAO SET MODLIC = NULL WHERE NUMLIC = 72");
    Licitacao(73, "DI01", {{"ARTIGO_INCISO", "ART. 24"}});
    Exec("UPDATE CADLICITACAO SET EMPRESA = 2 WHERE NUMLIC = 73");
    Licitacao(74, "PP01", {{"REGISTROPRECO", QVariant()}, {"CARONA", "S"}});
    const auto processos = [&](const char *arquivo) {
        QStringList p;
        for (const QString &r : Linhas(QLatin1String(arquivo) + QStringLiteral("0318.txt")))
            if (r.startsWith(u"10"))
                p << r.mid(2, 4) + u'/' + r.mid(10, 12);
        return p;
    };
    const struct {
        const char *entidades;
        QStringList abl, dsi;
    } casos[] = {
        {"1", {"0100/" + N(70, 12), "0100/" + N(74, 12)}, {}},
        {"1,2", {"0100/" + N(70, 12), "0500/" + N(71, 12), "0100/" + N(74, 12)}, {"0500/000000000073"}},
    };
    for (const auto &c : casos) {
        auto g = Novo2018();
        ASSERT_TRUE(GeraMensal(*g, {"ABL", "ARP", "DSI"}, QStringLiteral("03 - MARÇO"),
                               QLatin1String(c.entidades)));
        EXPECT_EQ(processos("ABL"), c.abl) << c.entidades;
        EXPECT_EQ(processos("ARP"), QStringList()) << c.entidades;
        // the waiver's process number is in positions 7 to 18
        QStringList dsi;
        for (const QString &r : Linhas("DSI0318.txt"))
            if (r.startsWith(u"10"))
                dsi << r.mid(2, 4) + u'/' + r.mid(6, 12);
        EXPECT_EQ(dsi, c.dsi) << c.entidades;
    }
}

// An adhesion to another body's price registry is a bidding of modality CON4, CON7, PP01 or PE01 flagged
// both a price registry and an adhesion, its modality written 1 for the first two and 2 for the others:
// the price registries 81 (adhesion flag 'N') and 82 (none) are no adhesion, nor is 86 of modality TOM3.
TEST_F(Licitacoes2018Test, AnAdhesionIsOfItsFourModalitiesWithItsAdhesionFlagBesidesThePriceRegistry) {
    const struct {
        int numlic;
        const char *modlic, *processo;
        QVariant carona;
    } casos[] = {{80, "PP01", "0031", "S"}, {81, "PP01", "0032", "N"}, {82, "PE01", "0033", QVariant()},
                 {83, "PE01", "0034", "S"}, {84, "CON4", "0035", "S"}, {85, "CON7", "0036", "S"},
                 {86, "TOM3", "0037", "S"}};
    for (const auto &c : casos)
        Licitacao(c.numlic, c.modlic,
                  {{"REGISTROPRECO", "S"}, {"CARONA", c.carona}, {"PROCLIC_ORGAO_CARONA", QLatin1String(c.processo)}});
    // the adhesion process (positions 7 to 10) and the modality (position 135) of each record "10"
    QStringList processos;
    for (const QString &r : Gera2018("ARP"))
        if (r.startsWith(u"10"))
            processos << r.mid(6, 4) + u':' + r.mid(134, 1);
    EXPECT_EQ(processos, QStringList({"0031:2", "0034:2", "0035:1", "0036:1"}));
}

// A bidding's unit is the court code of the unit of its first item's cost centre (the unit of the cost
// centre's power, organ and unit), a cost centre without unit being of the unit "00" of its power and
// organ: bidding 90's only item is of such a cost centre (unit 00 of court code 5); bidding 91's first
// item is of the cost centre of unit 2 (power 08; the unit of the same organ and unit under power 01 has
// the court code 1), its second of that of unit 5.
TEST_F(Licitacoes2018Test, TheBiddingsUnitIsThatOfItsFirstItemsCostCentreOrTheOrgansUnitZero) {
    Insere("TABUNIDADE", {{"DB", 1},
                          {"PK_TABUNIDADE", 770004},
                          {"PODER", "01"},
                          {"ORGAO", "081"},
                          {"UNIDADE", "07"},
                          {"NOME", QStringLiteral("OUTRO PODER")},
                          {"CODAUDESP", 1}});
    Insere("TABUNIDADE", {{"DB", 1},
                          {"PK_TABUNIDADE", 770003},
                          {"PODER", "08"},
                          {"ORGAO", "081"},
                          {"UNIDADE", "00"},
                          {"NOME", QStringLiteral("GABINETE")},
                          {"CODAUDESP", 5}});
    Insere("CENTROCUSTO",
           {{"DB", 1}, {"PK_CENTROCUSTO", 770003}, {"CODCCUSTO", 7703}, {"EMPRESA", 1}, {"PODER", "08"}, {"ORGAO", "081"}});
    Licitacao(90, "PP01");
    SoItem(90, 1, "900.001", 0, "1", "10", 7703);
    Licitacao(91, "PP01");
    SoItem(91, 1, "900.001", 0, "1", "10", kCentroCusto);
    SoItem(91, 2, "900.002", 0, "1", "10", 7703);
    QStringList unidades;
    for (const QString &r : Gera2018("ABL"))
        if (r.startsWith(u"10"))
            unidades << r.mid(10, 12) + u':' + r.mid(4, 2);
    EXPECT_EQ(unidades, QStringList({N(90, 12) + ":05", N(91, 12) + ":02"}));
}

// A bidding judged by item ("Menor Preco Unitario") whose winning proposal is one for all its items (its
// status row of item -1) has no item in the judgement and the homologation: no branch takes the
// proposal, the item branch only a status row of an item.
TEST_F(Licitacoes2018Test, AProposalForAllItemsOfABiddingJudgedByItemIsNoItemOfIt) {
    Licitacao(52, "PP01");
    SoItem(52, 1, "900.001", 0, "5", "2.5");
    Status(52, 1, -1, 0);
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(52, 501);
    PrecoFinal(52, 501, 1, "30.5", "13");
    for (const char *arquivo : {"JGL", "HML"}) {
        QStringList tipos;
        for (const QString &r : Gera2018(QLatin1String(arquivo)))
            tipos << r.left(2);
        EXPECT_FALSE(tipos.contains(QStringLiteral("10"))) << arquivo << ": " << tipos.join(u' ').toStdString();
        EXPECT_FALSE(tipos.contains(QStringLiteral("20"))) << arquivo;
    }
}

// The quoted prices of a bidding judged by item group: each group's status row takes the items of its
// own group alone (group 3's proposal 1, group 4's proposal 2), its quoted value the sum of its own items'
// (2,50 and 4,25), and an item whose product's unit of measure is not registered is still quoted, of unit
// "01".
TEST_F(Licitacoes2018Test, AQuotedItemGroupTakesItsOwnItemsAndAnItemWithoutRegisteredUnitIsOfUnitOne) {
    Licitacao(53, "PP01", {{"DISCR7", QStringLiteral("Menor Preco Global")}});
    SoItem(53, 1, "900.001", 3, "5", "2.5");
    SoItem(53, 2, "900.002", 4, "8", "4.25");
    Status(53, 1, -1, 3);
    Status(53, 2, -1, 4);
    Insere("CADLOTELIC", {{"DB", 1}, {"NUMLIC", 53}, {"LOTELIC", 3}, {"DESCR", QStringLiteral("Papelaria")}});
    Insere("CADLOTELIC", {{"DB", 1}, {"NUMLIC", 53}, {"LOTELIC", 4}, {"DESCR", QStringLiteral("Escritorio")}});
    Insere("CADEST", {{"DB", 1}, {"CADPRO", "900.003"}, {"DISC1", QStringLiteral("Borracha")}, {"UNID1", "CX"}});
    Licitacao(54, "PP01");
    Item(54, 1, "900.003", 0, "5", "2.5");
    // bidding (positions 11 to 22), item group, item, quoted value and unit of measure of each record "11"
    QStringList cotados;
    for (const QString &r : Gera2018("ABL"))
        if (r.startsWith(u"11"))
            cotados << r.mid(10, 12) + u':' + r.mid(22, 4) + u':' + r.mid(26, 4) + u':' + r.mid(288, 13) + u':' +
                           r.mid(314, 2);
    EXPECT_EQ(cotados, QStringList({N(53, 12) + ":0003:0001:0000000002,50:01", N(53, 12) + ":0004:0002:0000000004,25:01",
                                    N(54, 12) + ":0001:0001:0000000002,50:01"}));
}

// The judgement takes a final price with the proposal of its last session alone: supplier 501 proposed
// item 1 in the sessions 1 and 2, and its final price names session 1 as its last, so the judgement has
// one record of it, session 1's.
TEST_F(Licitacoes2018Test, AFinalPriceIsJudgedWithTheProposalOfItsLastSessionAlone) {
    Licitacao(55, "PP01");
    Item(55, 1, "900.001", 0, "5", "2.5");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(55, 501);
    PrecoFinal(55, 501, 1, "30.5", "13");
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 880155}, {"NUMLIC", 55}, {"SESSAO", 2}});
    Insere("PROLICS", {{"DB", 1}, {"NUMLIC", 55}, {"CODIF", 501}, {"SESSAO", 2}});
    Insere("CADPRO_STATUS", {{"DB", 1}, {"NUMLIC", 55}, {"SESSAO", 2}, {"ITEMP", 1}, {"ITEM", 1}});
    Insere("CADPRO_PROPOSTA",
           {{"DB", 1}, {"PK_CADPRO_PROPOSTA", 555012}, {"NUMLIC", 55}, {"CODIF", 501}, {"SESSAO", 2}, {"ITEMP", 1},
            {"SUBEM", "1"}},
           {}, {{"QUAN1", "13"}, {"VAUN1", "99"}});
    QStringList julgados;
    for (const QString &r : Gera2018("JGL"))
        if (r.startsWith(u"10"))
            julgados << r.mid(10, 12);
    EXPECT_EQ(julgados, QStringList({N(55, 12)}));
}

// Each item's quotation date is that of a quotation linked to the item itself: the bidding's first
// quotation (the lowest quotation item) belongs to item 2, item 1 has a later one of its own, and item 3
// none, so it is of zero date.
TEST_F(Licitacoes2018Test, EachItemsQuotationDateIsThatOfItsOwnQuotation) {
    Licitacao(46, "PP01");
    Item(46, 1, "900.001", 0, "5", "2.5");
    Item(46, 2, "900.002", 0, "3", "1.25");
    Item(46, 3, "900.001", 0, "1", "4");
    const struct {
        int id, item, itemorc;
        QDate data;
    } cotacoes[] = {{301, 2, 1, QDate(2018, 1, 15)}, {302, 1, 2, QDate(2018, 1, 22)}};
    for (const auto &c : cotacoes) {
        Insere("CADORC", {{"DB", 1}, {"ID_CADORC", c.id}, {"NUMORC", QString::number(c.id)}, {"DTORC", c.data}});
        Insere("CADPROLIC_DETALHE", {{"DB", 1},
                                     {"PK_CADPROLIC_DETALHE", 4600 + c.id},
                                     {"NUMLIC", 46},
                                     {"ITEM_CADPROLIC", c.item},
                                     {"ID_CADORC", c.id},
                                     {"ITEMORC", c.itemorc}});
    }
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    QStringList itens;
    for (const QString &r : Linhas("ABL0318.txt"))
        if (r.startsWith(QStringLiteral("11") + Ident(46)))
            itens << r.mid(2 + Ident(46).size(), 16);
    EXPECT_EQ(itens, QStringList({"000100012201" "2018", "000200021501" "2018", "0003000300000000"}));
}

// A final price is judged only with its participant's row of the proposal's session: supplier 502 took
// part in session 1 alone, yet its final price names session 2, where 501 took part, as its last.
TEST_F(Licitacoes2018Test, AFinalPriceIsJudgedOnlyWithItsParticipantOfTheProposalsSession) {
    Licitacao(56, "PP01");
    Item(56, 1, "900.001", 0, "5", "2.5");
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 880156}, {"NUMLIC", 56}, {"SESSAO", 2}});
    Insere("CADPRO_STATUS", {{"DB", 1}, {"NUMLIC", 56}, {"SESSAO", 2}, {"ITEMP", 1}, {"ITEM", 1}});
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Fornecedor(502, "01", QStringLiteral("Papelaria 502"), "98.765.432/0001-10");
    Participante(56, 501);
    Participante(56, 502);
    Insere("PROLICS", {{"DB", 1}, {"NUMLIC", 56}, {"CODIF", 501}, {"SESSAO", 2}});
    int pk = 566000;
    for (int codif : {501, 502}) {
        Insere("CADPRO_PROPOSTA",
               {{"DB", 1}, {"PK_CADPRO_PROPOSTA", ++pk}, {"NUMLIC", 56}, {"CODIF", codif}, {"SESSAO", 2}, {"ITEMP", 1},
                {"SUBEM", "1"}},
               {}, {{"QUAN1", "5"}, {"VAUN1", "2"}});
        Insere("CADPRO_FINAL",
               {{"DB", 1}, {"PK_CADPRO_FINAL", pk}, {"NUMLIC", 56}, {"CODIF", codif}, {"ITEMP", 1}, {"SUBEM", "1"},
                {"ULT_SESSAO", 2}},
               {}, {{"VAUNF", "2"}, {"PERCF", "0"}});
    }
    QStringList julgados;
    for (const QString &r : Gera2018("JGL"))
        if (r.startsWith(u"10"))
            julgados << r.mid(2, Ident(56).size() + 15);
    EXPECT_EQ(julgados, QStringList({Ident(56) + "2" + "12345678000190"}));
}

// A bidding of the previous exercise homologated in this one is written with its own exercise, in its
// opening record and in its items' records alike.
TEST_F(Licitacoes2018Test, ABiddingOfThePreviousExerciseIsWrittenWithItsOwnExercise) {
    Licitacao(47, "PP01");
    Exec("UPDATE CADLIC SET ANO = '2017' WHERE NUMLIC = 47");
    Item(47, 1, "900.001", 0, "5", "2.5");
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    const QStringList l = Linhas("ABL0318.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    const QString ident = QStringLiteral("0102") + "2017" + N(47, 12);
    EXPECT_EQ(l[0].left(22), "10" + ident);
    EXPECT_EQ(l[1].left(22), "11" + ident);
    EXPECT_EQ(l[2].left(22), "12" + ident);
}

// Two winners of the items of one item group: the homologation follows each winner's record "10" with
// that winner's own winning discounts of the group, never with those of the other winner of the same
// group, nor with the discount of its own second place for the other item.
TEST_F(Licitacoes2018Test, EachWinnersHomologationOfAnItemGroupIsFollowedByItsOwnDiscountsAlone) {
    Licitacao(40, "PP01");
    Item(40, 1, "900.001", 1, "4", "2");
    Item(40, 2, "900.002", 1, "3", "5");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Fornecedor(502, "01", QStringLiteral("Papelaria 502"), "98.765.432/0001-10");
    Participante(40, 501);
    Participante(40, 502);
    PrecoFinal(40, 501, 1, "1.9", "4", 1, "5");
    PrecoFinal(40, 502, 2, "4.8", "3", 1, "3");
    PrecoFinal(40, 501, 2, "4.9", "3", 2, "8");
    const QStringList l = Gera2018("HML");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    const QString v501 = "2" + QStringLiteral("12345678000190"),
                  v502 = "2" + QStringLiteral("98765432000110");
    EXPECT_EQ(l[0].left(45), "10" + Ident(40) + v501 + "0001" + "0001");
    EXPECT_EQ(l[1], Reg({"20", Ident(40), v501, "0001", "0001", "0000000005,00", Brancos(265), "000002"}));
    EXPECT_EQ(l[2].left(45), "10" + Ident(40) + v502 + "0001" + "0002");
    EXPECT_EQ(l[3], Reg({"20", Ident(40), v502, "0001", "0002", "0000000003,00", Brancos(265), "000004"}));
    EXPECT_EQ(l[4].left(37), "30" + Ident(40) + v501);
    EXPECT_EQ(l[5].left(37), "30" + Ident(40) + v502);
    EXPECT_EQ(l[6], Trailer(321, 7));
}

// The homologation dates follow the winners of a bidding in their supplier order, whatever branch each
// winner's proposal is of: bidding 50, judged globally, has a global proposal won by supplier 502 and an
// item group's proposal won by 501, so 501's dates come first.
TEST_F(Licitacoes2018Test, TheHomologationDatesFollowTheWinnersInSupplierOrderWhateverTheirBranch) {
    Licitacao(50, "PP01", {{"DISCR7", QStringLiteral("Menor Preco Global")}});
    SoItem(50, 1, "900.001", 0, "5", "2.5");
    SoItem(50, 2, "900.002", 3, "8", "4.25");
    Status(50, 1, -1, 0);
    Status(50, 2, -1, 3);
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Fornecedor(502, "01", QStringLiteral("Papelaria 502"), "98.765.432/0001-10");
    Participante(50, 501);
    Participante(50, 502);
    PrecoFinal(50, 502, 1, "30.5", "1");
    PrecoFinal(50, 501, 2, "20", "1");
    const QStringList l = Gera2018("HML");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    const QString v501 = "2" + QStringLiteral("12345678000190"),
                  v502 = "2" + QStringLiteral("98765432000110");
    // the item group 3's proposal 2, then the global proposal 1 as item group 1
    EXPECT_EQ(l[0].left(45), "10" + Ident(50) + v501 + "0003" + "0002");
    EXPECT_EQ(l[2].left(45), "10" + Ident(50) + v502 + "0001" + "0001");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(l[4 + i],
                  Reg({"30", Ident(50), i ? v502 : v501, "10032018", "00000000", Brancos(270), N(5 + i, 6)}))
            << i;
    EXPECT_EQ(l[6], Trailer(321, 7));
}

// The opinions are those of the bidding's last session: bidding 91 has the sessions 1 and 2, and its
// opinion of session 1 is not written. The entity's address is its own even when the entity has no
// supplier record: the opinion is written with the city, state and e-mail blank.
TEST_F(Licitacoes2018Test, OpinionsAreThoseOfTheLastSessionAndNeedNoSupplierRecordOfTheEntity) {
    Exec(
        "UPDATE TABEMPRESA SET ENDERECO = 'Rua A', BAIRRO = 'Centro', CEP = '74000-000', FONE = '3201-5555', "
        "CODIF = NULL WHERE EMPRESA = 1");
    Licitacao(91, "PP01");
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 890091}, {"NUMLIC", 91}, {"SESSAO", 2}});
    for (const auto &[codigo, sessao, parecer] : {std::tuple{1, 1, "T"}, std::tuple{2, 2, "J"}})
        Insere("PARECERLIC", {{"DB", 1},
                              {"CODPARECER", codigo},
                              {"NUMLIC", 91},
                              {"SESSAO", sessao},
                              {"PARECERDT", QDate(2018, 2, 10 + sessao)},
                              {"PARECER", QLatin1String(parecer)},
                              {"PARECERRESP", QStringLiteral("Lúcia Campos")},
                              {"PARECERRESPDOC", "321.654.987-00"},
                              {"PARECERRESPTPDOC", "C"}});
    const QStringList l = Gera2018("PRL");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    // session 2's opinion of kind "J", 3; a bidding without items has no unit
    EXPECT_EQ(l[0], Reg({"10", "0100", "2018", N(91, 12), "12022018", "3", "32165498700",
                         S(QStringLiteral("Lúcia Campos"), 100), S("Rua A", 50), S("Centro", 20), Brancos(20),
                         Brancos(2), "74000-00", "0032015555", Brancos(80), "000001"}));
    EXPECT_EQ(l[1], Trailer(330, 2));
}

// An adhesion's responsible person is the one of the opening phase of its last session: adhesion 92
// has the sessions 1 and 2, person 301 in session 1's opening and 302 in session 2's, so its record
// "10" names 302 alone. Adhesion 93 has no responsible person and is written with the person's fields
// blank and zero.
TEST_F(Licitacoes2018Test, AnAdhesionsResponsiblePersonIsThatOfItsLastSessionsOpeningIfAny) {
    for (int numlic : {92, 93})
        Licitacao(
            numlic, "PP01",
            {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", QString::number(numlic)}});
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 890092}, {"NUMLIC", 92}, {"SESSAO", 2}});
    for (int sessao : {1, 2}) {
        Fornecedor(300 + sessao, "02", QStringLiteral("Pessoa %1").arg(300 + sessao),
                   sessao == 1 ? "111.222.333-44" : "555.666.777-88");
        Insere("RESPFASELIC", {{"DB", 1},
                               {"NUMLIC", 92},
                               {"CODIF", 300 + sessao},
                               {"SESSAO", sessao},
                               {"NOME_FASE", "01 - Abertura"}});
    }
    const QStringList l = Gera2018("ARP");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // the adhesions have no items, so no unit
    EXPECT_EQ(l[0].left(18), "10" + QStringLiteral("0100") + "0092" + "02022018");
    EXPECT_EQ(l[0].mid(420, 61), "55566677788" + S("Pessoa 302", 50));
    EXPECT_EQ(l[1].left(18), "10" + QStringLiteral("0100") + "0093" + "02022018");
    // CPF, name, street, district, city, state, postal code, telephone, e-mail
    EXPECT_EQ(l[1].mid(420, 251), Zeros(11) + Brancos(50 + 50 + 20 + 20 + 2 + 8) + Zeros(10) + Brancos(80));
    EXPECT_EQ(l[2], Trailer(670, 3));
}

// Two adhesions of the same process number at the managing body, opened on different days, each keep
// their own items, final prices and discounts; and each quoted item of an item group is followed by its
// own final price alone, not by those of the group's other items.
TEST_F(Licitacoes2018Test, AnAdhesionsItemsAreThoseOfItsOwnOpeningAndEachItemHasItsOwnFinalPrice) {
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    for (const auto &[numlic, abertura] :
         {std::pair{93, QDate(2018, 2, 2)}, std::pair{94, QDate(2018, 2, 3)}}) {
        Licitacao(
            numlic, "PP01",
            {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", "0031"}, {"DATAE", abertura}});
        Participante(numlic, 501);
    }
    Item(93, 1, "900.001", 1, "10", "2.5");
    Item(93, 2, "900.002", 1, "5", "1");
    PrecoFinal(93, 501, 1, "2.4", "10", 1, "3");
    PrecoFinal(93, 501, 2, "0.9", "5", 1, "4");
    Item(94, 1, "900.001", 0, "7", "2.5");
    PrecoFinal(94, 501, 1, "2.2", "7", 1, "1");
    const QStringList l = Gera2018("ARP");
    const QString a93 = "0102" + QStringLiteral("0031") + "02022018",
                  a94 = "0102" + QStringLiteral("0031") + "03022018";
    const QStringList inicios = {"10" + a93,
                                 "11" + a93 + "00010001",
                                 "12" + a93 + "00010001",
                                 "11" + a93 + "00010002",
                                 "12" + a93 + "00010002",
                                 "20" + a93 + "00010001",
                                 "20" + a93 + "00010002",
                                 "10" + a94,
                                 "11" + a94 + "00010001",
                                 "12" + a94 + "00010001",
                                 "20" + a94 + "00010001"};
    ASSERT_EQ(l.size(), inicios.size() + 1) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < inicios.size(); ++i)
        EXPECT_EQ(l[i].left(inicios[i].size()), inicios[i]) << "line " << i + 1;
    // the final prices of record "12": 2,40 and 0,90 of adhesion 93's items, 2,20 of 94's
    EXPECT_EQ(l[2].mid(276, 13), "0000000002,40");
    EXPECT_EQ(l[4].mid(276, 13), "0000000000,90");
    EXPECT_EQ(l[9].mid(276, 13), "0000000002,20");
    EXPECT_EQ(l.last(), Trailer(670, int(inicios.size()) + 1));
}

// A winner's final price stored without its unit price is written as a price of zero in the judgement,
// the homologation, the adhesion and the waiver file alike.
TEST_F(Licitacoes2018Test, AFinalPriceWithoutItsUnitPriceIsWrittenAsZero) {
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Licitacao(12, "DI01");
    Licitacao(40, "PP01");
    Licitacao(90, "PP01", {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", "0031"}});
    for (int numlic : {12, 40, 90}) {
        Item(numlic, 1, "900.001", 0, "4", "2");
        Participante(numlic, 501);
        PrecoFinal(numlic, 501, 1, "1.9", "4");
    }
    Exec("UPDATE CADPRO_FINAL SET VAUNF = NULL");
    auto g = Novo2018();
    GeraMensal(*g, {"JGL", "HML", "ARP", "DSI"});
    // the file, the record of the final price and where its price begins
    const struct {
        const char *arquivo, *registro;
        int inicio, registros;
    } casos[] = {{"JGL0318.txt", "10", 295, 2},
                 {"HML0318.txt", "10", 310, 2},
                 {"ARP0318.txt", "12", 276, 1},
                 {"DSI0318.txt", "14", 289, 1}};
    for (const auto &c : casos) {
        const QStringList l = Linhas(QLatin1String(c.arquivo));
        int vistos = 0;
        for (const QString &r : l)
            if (r.startsWith(QLatin1String(c.registro))) {
                EXPECT_EQ(r.mid(c.inicio, 13), "0000000000,00") << c.arquivo << "\n" << r.toStdString();
                ++vistos;
            }
        EXPECT_EQ(vistos, c.registros) << c.arquivo << "\n" << l.join(u'\n').toStdString();
    }
}

// Processes of one number are told apart by their exercise and their kind: the waiver 96 and the
// non-requirement 97 are both process 20/2018 (of the kinds 1 and 2), the waiver 98 process 20/2017; each
// record "10" is followed by its own quoted item alone.
TEST_F(Licitacoes2018Test, WaiversOfOneNumberKeepTheirOwnItemsByExerciseAndKind) {
    const struct {
        int numlic;
        const char *modlic, *ano, *tipo, *valor, *escrito;
    } processos[] = {{96, "DI01", "2018", "1", "1", "0000000001,00"},
                     {97, "IN01", "2018", "2", "2", "0000000002,00"},
                     {98, "DI01", "2017", "1", "3", "0000000003,00"}};
    for (const auto &p : processos) {
        Licitacao(p.numlic, p.modlic, {{"NUMERO", "20"}, {"ANO", QLatin1String(p.ano)}});
        Item(p.numlic, 1, "900.001", 0, "1", p.valor);
    }
    const QStringList l = Gera2018("DSI");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    for (int i = 0; i < 3; ++i) {
        const auto &p = processos[i];
        const QString processo = "0102" + N(20, 12) + QLatin1String(p.ano) + QLatin1String(p.tipo);
        EXPECT_EQ(l[2 * i].left(23), "10" + processo) << p.numlic;
        EXPECT_EQ(l[2 * i + 1], Reg({"12", processo, "0001", "0001", S("Caneta azul UN", 250),
                                     QLatin1String(p.escrito), Brancos(746), N(2 * i + 2, 6)}))
            << p.numlic;
    }
    EXPECT_EQ(l[6], Trailer(1038, 7));
}

// A waiver's nature and public call are those of its own rows: process 30 is a work, of nature "1";
// the public call is that of the process's row of CADLICITACAO, whatever its register row holds, so 31
// (a public call there alone) is of kind "4" with its accredited supplier, and 32 (none there, an empty
// one being none, the register row's 'S' aside) of kind "1" without accreditation.
TEST_F(Licitacoes2018Test, AWaiversNatureAndPublicCallAreThoseOfItsOwnRows) {
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Licitacao(30, "DI01", {{"OBRA", "S"}});
    Licitacao(31, "DI01", {{"CHAMADAPUB", "S"}});
    Licitacao(32, "DI01", {{"CHAMADAPUB", QVariant()}});
    Exec("UPDATE CADLIC SET CHAMADAPUB = 'N' WHERE NUMLIC = 31");
    Exec("UPDATE CADLIC SET CHAMADAPUB = 'S' WHERE NUMLIC = 32");
    for (int numlic : {31, 32}) {
        Item(numlic, 1, "900.001", 0, "4", "2");
        Participante(numlic, 501);
        PrecoFinal(numlic, 501, 1, "1.9", "4");
    }
    const QStringList l = Gera2018("DSI");
    // process 30 has no items, so no unit
    const QString p30 = "0100" + N(30, 12) + "2018" + "1", p31 = "0102" + N(31, 12) + "2018" + "4",
                  p32 = "0102" + N(32, 12) + "2018" + "1";
    const QStringList inicios = {"10" + p30, "10" + p31, "12" + p31, "14" + p31,
                                 "15" + p31, "10" + p32, "12" + p32, "14" + p32};
    ASSERT_EQ(l.size(), inicios.size() + 1) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < inicios.size(); ++i)
        EXPECT_EQ(l[i].left(23), inicios[i]) << "line " << i + 1;
    // naturezaObjeto: a work, then two purchases
    EXPECT_EQ(l[0].mid(31, 1), "1");
    EXPECT_EQ(l[1].mid(31, 1), "2");
    EXPECT_EQ(l[5].mid(31, 1), "2");
    EXPECT_EQ(l.last(), Trailer(1038, int(inicios.size()) + 1));
}

// A waiver's quoted items follow one another by item group, then item; its suppliers, winning or
// accredited, by supplier first: item 1 is of the item group 2 and won by 501, item 2 of the group 1
// and won by 502.
TEST_F(Licitacoes2018Test, AWaiversItemsFollowTheirItemGroupAndItsSuppliersTheirSupplierOrder) {
    Licitacao(33, "DI01", {{"CHAMADAPUB", "S"}});
    Item(33, 1, "900.001", 2, "4", "2");
    Item(33, 2, "900.002", 1, "3", "5");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Fornecedor(502, "01", QStringLiteral("Papelaria 502"), "98.765.432/0001-10");
    Participante(33, 501);
    Participante(33, 502);
    PrecoFinal(33, 501, 1, "1.9", "4");
    PrecoFinal(33, 502, 2, "4.8", "3");
    const QStringList l = Gera2018("DSI");
    const QString p = "0102" + N(33, 12) + "2018" + "4";
    const QString v501 = "2" + QStringLiteral("12345678000190"),
                  v502 = "2" + QStringLiteral("98765432000110");
    // records "12": item group and item; "14": document, group and item; "15": document, the
    // accreditation date, group and item
    const QStringList inicios = {"10" + p,
                                 "12" + p + "00010002",
                                 "12" + p + "00020001",
                                 "14" + p + v501 + "00020001",
                                 "14" + p + v502 + "00010002",
                                 "15" + p + v501 + "20022018" + "00020001",
                                 "15" + p + v502 + "20022018" + "00010002"};
    ASSERT_EQ(l.size(), inicios.size() + 1) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < inicios.size(); ++i)
        EXPECT_EQ(l[i].left(inicios[i].size()), inicios[i]) << "line " << i + 1;
    EXPECT_EQ(l.last(), Trailer(1038, int(inicios.size()) + 1));
}

// An adhesion's discounts follow one another by winner, then item group and item: item 1 is won by
// supplier 502 and item 2 by 501, so 501's discount of item 2 comes first.
TEST_F(Licitacoes2018Test, AnAdhesionsDiscountsFollowTheirWinnersOrder) {
    Licitacao(95, "PP01", {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", "0035"}});
    Item(95, 1, "900.001", 0, "10", "2.5");
    Item(95, 2, "900.002", 0, "5", "1");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Fornecedor(502, "01", QStringLiteral("Papelaria 502"), "98.765.432/0001-10");
    Participante(95, 501);
    Participante(95, 502);
    PrecoFinal(95, 502, 1, "2.4", "10", 1, "3");
    PrecoFinal(95, 501, 2, "0.9", "5", 1, "4");
    const QStringList l = Gera2018("ARP");
    const QString a = "0102" + QStringLiteral("0035") + "02022018";
    // an item without item group is the group of its own number
    const QStringList inicios = {"10" + a,
                                 "11" + a + "00010001",
                                 "12" + a + "00010001",
                                 "11" + a + "00020002",
                                 "12" + a + "00020002",
                                 "20" + a + "00020002",
                                 "20" + a + "00010001"};
    ASSERT_EQ(l.size(), inicios.size() + 1) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < inicios.size(); ++i)
        EXPECT_EQ(l[i].left(inicios[i].size()), inicios[i]) << "line " << i + 1;
    // the discount and the winner
    EXPECT_EQ(l[5].mid(276, 13 + 100), "0000000004,00" + S("Papelaria 501", 100));
    EXPECT_EQ(l[6].mid(276, 13 + 100), "0000000003,00" + S("Papelaria 502", 100));
    EXPECT_EQ(l.last(), Trailer(670, int(inicios.size()) + 1));
}

// A winner's final price stored without its discount has a discount of zero in the judgement, the
// homologation and the adhesion alike.
TEST_F(Licitacoes2018Test, AFinalPriceWithoutItsDiscountHasADiscountOfZero) {
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Licitacao(40, "PP01");
    Licitacao(90, "PP01", {{"REGISTROPRECO", "S"}, {"CARONA", "S"}, {"PROCLIC_ORGAO_CARONA", "0031"}});
    for (int numlic : {40, 90}) {
        Item(numlic, 1, "900.001", 0, "4", "2");
        Participante(numlic, 501);
        PrecoFinal(numlic, 501, 1, "1.9", "4", 1, "5");
    }
    Exec("UPDATE CADPRO_FINAL SET PERCF = NULL");
    auto g = Novo2018();
    GeraMensal(*g, {"JGL", "HML", "ARP"});
    // the file, where the discount of its records "20" begins and how many it has
    const struct {
        const char *arquivo;
        int inicio, registros;
    } casos[] = {{"JGL0318.txt", 45, 2}, {"HML0318.txt", 45, 2}, {"ARP0318.txt", 276, 1}};
    for (const auto &c : casos) {
        const QStringList l = Linhas(QLatin1String(c.arquivo));
        int vistos = 0;
        for (const QString &r : l)
            if (r.startsWith(u"20")) {
                EXPECT_EQ(r.mid(c.inicio, 13), "0000000000,00") << c.arquivo << "\n" << r.toStdString();
                ++vistos;
            }
        EXPECT_EQ(vistos, c.registros) << c.arquivo << "\n" << l.join(u'\n').toStdString();
    }
}

// An item group is made four digits before it is written, keeping the rightmost four of a longer number:
// item group 12345 is written "2345" in the quoted item and in its value, each record of its own width.
TEST_F(Licitacoes2018Test, AnItemGroupOfMoreThanFourDigitsKeepsItsRightmostFour) {
    Licitacao(48, "PP01");
    Item(48, 1, "900.001", 12345, "2", "3");
    auto g = Novo2018();
    GeraMensal(*g, {"ABL"});
    const QStringList l = Linhas("ABL0318.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 1034) << r.left(30).toStdString();
    EXPECT_EQ(l[1].left(30), "11" + Ident(48) + "2345" + "0001");
    EXPECT_EQ(l[2].left(30), "12" + Ident(48) + "2345" + "0001");
    EXPECT_TRUE(Log(*g).filter("TAM.").isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// The source of a budget line whose allocation has its group stored as blanks is the code and link group
// alone, the group giving no digit: "00" and "100" make the source 000100, and a line of group 1 keeps its
// own source beside it.
TEST_F(Licitacoes2018Test, ABudgetLineOfABlankSourceGroupKeepsItsCodeAndLinkGroup) {
    Licitacao(48, "PP01");
    Item(48, 1, "900.001", 0, "10", "3.5");
    Ficha9001();
    Insere("DESDIS", {{"DB", 1},
                      {"PK_DESDIS", 990002},
                      {"FICHA", 9002},
                      {"EMPRESA", 1},
                      {"PROGRAMA", "0001"},
                      {"FUNCAO", "04"},
                      {"SUBFUNCAO", "122"},
                      {"PROJATIV", "2001"},
                      {"CATEGORIA", "3"},
                      {"GRUPO", "3"},
                      {"MODALIDADE", "90"},
                      {"FONGRUPO", " "},
                      {"FONCODIGO", "00"},
                      {"VINGRUPO", "100"}});
    Requisicao(48);
    LinhaDotacao(48, "1.5");
    Insere("ICADORC_FIC",
           {{"DB", 1}, {"ID_CADORC", 48}, {"ITEM", 1}, {"FICHA", 9002}, {"ELEMENTO", "30"}, {"DESDOBRO", "01"}},
           {}, {{"VALOR", "2.25"}});
    const QStringList l = Gera2018("ABL");
    ASSERT_EQ(l.size(), 6) << l.join(u'\n').toStdString();
    const QString classificacao = "04" + QStringLiteral("122") + "0001" + "2" + "001" + "339030" + "01";
    EXPECT_EQ(l[3], Reg({"13", Ident(48), classificacao, "000100", "0000000002,25", Brancos(966), "000004"}));
    EXPECT_EQ(l[4], Reg({"13", Ident(48), classificacao, "100100", "0000000001,50", Brancos(966), "000005"}));
}

// A bidding item's budget lines are those of its own quotation item: items 1 and 2 of the bidding come
// from the items 1 and 2 of one quotation, each with one allocation line of the same classification and
// source, so the opening's one record "13" is the sum of the two lines, each counted once.
TEST_F(Licitacoes2018Test, EachBiddingItemTakesTheBudgetLinesOfItsOwnQuotationItem) {
    Licitacao(48, "PP01");
    Item(48, 1, "900.001", 0, "10", "3.5");
    Item(48, 2, "900.002", 0, "5", "1");
    Ficha9001();
    Requisicao(48);
    Insere("CADPROLIC_DETALHE", {{"DB", 1},
                                 {"PK_CADPROLIC_DETALHE", 4802},
                                 {"NUMLIC", 48},
                                 {"ITEM_CADPROLIC", 2},
                                 {"ID_CADORC", 48},
                                 {"ITEMORC", 2}});
    Insere("ICADORC", {{"DB", 1}, {"ID_CADORC", 48}, {"ITEM", 2}});
    LinhaDotacao(48, "1.5");
    Insere("ICADORC_FIC",
           {{"DB", 1}, {"ID_CADORC", 48}, {"ITEM", 2}, {"FICHA", 9001}, {"ELEMENTO", "30"}, {"DESDOBRO", "01"}},
           {}, {{"VALOR", "2.25"}});
    QStringList dotacoes;
    for (const QString &r : Gera2018("ABL"))
        if (r.startsWith(u"13"))
            dotacoes << r.mid(22, 40);
    const QString classificacao = "04" + QStringLiteral("122") + "0001" + "2" + "001" + "339030" + "01";
    EXPECT_EQ(dotacoes, QStringList({classificacao + "100100" + "0000000003,75"}));
}

// The edital's publication date is that of the bidding's first publication marked as edital, by its
// code: of the editals 1 (on 05/02) and 2 (on 09/02) the opening gives 05/02, whichever was typed later,
// and a publication that is no edital, with the lowest code, is not taken.
TEST_F(Licitacoes2018Test, TheEditalsPublicationIsTheFirstEditalByItsCode) {
    Licitacao(45, "PP01");
    const struct {
        int codigo;
        const char *edital;
        QDate data;
    } publicacoes[] = {{2, "S", QDate(2018, 2, 9)}, {1, "S", QDate(2018, 2, 5)}, {0, "N", QDate(2018, 2, 1)}};
    for (const auto &p : publicacoes)
        Insere("PUBLICLIC", {{"DB", 1},
                             {"PK_PUBLICLIC", 4510 + p.codigo},
                             {"NUMLIC", 45},
                             {"CODPUBL", p.codigo},
                             {"EDITAL", QLatin1String(p.edital)},
                             {"DTPUB", p.data}});
    const QStringList l = Gera2018("ABL");
    ASSERT_EQ(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].mid(50, 8), "05022018");
}

// The execution regime of the works is that of the bidding's first item: item 1 is a task ("4"), item 2
// a full contract ("3").
TEST_F(Licitacoes2018Test, TheExecutionRegimeIsThatOfTheBiddingsFirstItem) {
    Licitacao(45, "CON4", {{"OBRA", "S"}});
    Item(45, 1, "900.001", 0, "1", "100");
    Item(45, 2, "900.002", 0, "1", "200");
    Exec(QStringLiteral("UPDATE CADPROLIC SET TIPOEXECUCAO = 'Tarefa' WHERE NUMLIC = 45 AND ITEM = 1"));
    Exec(QStringLiteral("UPDATE CADPROLIC SET TIPOEXECUCAO = 'Empreitada Integral' WHERE NUMLIC = 45 AND ITEM = 2"));
    const QStringList l = Gera2018("ABL");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].mid(568, 1), "4");
}

// The opening record's codes of each bidding: the nature of the procedure (a price registry "2", before a
// public call "3", otherwise "1"), the nature of the object (a work "1", else "2") and the number of
// invited, the participants of an invitation (CCO2 or CCO5), none for another modality.
TEST_F(Licitacoes2018Test, TheOpeningsProcedureObjectAndInvitedOfEachBidding) {
    const struct {
        int numlic;
        const char *modlic;
        QVariantMap extra;
        int participantes;
        const char *natureza, *objeto, *convidados;
    } casos[] = {
        {40, "PP01", {{"REGISTROPRECO", "S"}, {"CHAMADAPUB", "S"}}, 0, "2", "2", "000"},
        {41, "PP01", {{"CHAMADAPUB", "S"}}, 0, "3", "2", "000"},
        {42, "CCO5", {{"OBRA", "S"}}, 2, "1", "1", "002"},
        {43, "TOM3", {}, 2, "1", "2", "000"},
    };
    for (int codif : {701, 702})
        Fornecedor(codif, "01", QStringLiteral("Convidada %1").arg(codif), "12.345.678/0001-90");
    for (const auto &c : casos) {
        Licitacao(c.numlic, c.modlic, c.extra);
        for (int i = 0; i < c.participantes; ++i)
            Participante(c.numlic, 701 + i);
    }
    const QStringList l = Gera2018("ABL");
    ASSERT_EQ(l.size(), qsizetype(std::size(casos)) + 1) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < qsizetype(std::size(casos)); ++i) {
        const auto &c = casos[i];
        // biddings without items have no unit
        EXPECT_EQ(l[i].left(22), "10" + QStringLiteral("0100") + "2018" + N(c.numlic, 12));
        EXPECT_EQ(l[i].mid(33, 1), QLatin1String(c.natureza)) << c.numlic;
        EXPECT_EQ(l[i].mid(67, 1), QLatin1String(c.objeto)) << c.numlic;
        EXPECT_EQ(l[i].mid(569, 3), QLatin1String(c.convidados)) << c.numlic;
    }
}

// A bidding's habilitations go by participant and each participant's partners by partner: participants
// 502 and 501 (typed in that order) of one bidding, 501 with the partners 602 and 601, give 501's
// habilitation, its partners 601 and 602, then 502's habilitation.
TEST_F(Licitacoes2018Test, HabilitationsGoByParticipantAndPartnersByPartner) {
    Licitacao(57, "PP01");
    Fornecedor(502, "01", QStringLiteral("Papelaria 502"), "98.765.432/0001-10");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Fornecedor(602, "02", QStringLiteral("Sócio 602"), "333.444.555-66");
    Fornecedor(601, "02", QStringLiteral("Sócio 601"), "222.333.444-55");
    for (int socio : {602, 601})
        Insere("DESFOR_SOCIOS", {{"DB", 1}, {"CODIF", 501}, {"CODIF_SOCIO", socio}, {"CARGOSOCIO", "1"}});
    for (int codif : {502, 501}) {
        Participante(57, codif);
        Certidao(57, codif, codif, "CERTIDAO INSS", "123");
    }
    const QStringList l = Gera2018("HBL");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    // the bidding has no item, so no unit
    const QString processo = QStringLiteral("0100") + "2018" + N(57, 12);
    EXPECT_EQ(l[0].left(37), "10" + processo + "2" + "12345678000190");
    EXPECT_EQ(l[1].left(51), "11" + processo + "12345678000190" + "1" + "00022233344455");
    EXPECT_EQ(l[2].left(51), "11" + processo + "12345678000190" + "1" + "00033344455566");
    EXPECT_EQ(l[3].left(37), "10" + processo + "2" + "98765432000110");
    EXPECT_EQ(l[4], Trailer(921, 5));
}

// A participant's items are paired with its row of the items' session alone: participant 501 took part
// in the sessions 1 and 2, with an INSS certificate linked to each (numbers 111 and 222), and the item's
// status row is of session 2, the last; its habilitation and its one item record carry 222.
TEST_F(Licitacoes2018Test, AParticipantsItemsAreThoseOfItsRowOfTheItemsSession) {
    Licitacao(57, "PP01");
    SoItem(57, 1, "900.001", 0, "4", "2");
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 880157}, {"NUMLIC", 57}, {"SESSAO", 2}});
    Insere("CADPRO_STATUS", {{"DB", 1}, {"NUMLIC", 57}, {"SESSAO", 2}, {"ITEMP", 1}, {"ITEM", 1}});
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(57, 501);
    Insere("PROLICS", {{"DB", 1}, {"NUMLIC", 57}, {"CODIF", 501}, {"SESSAO", 2}});
    Certidao(57, 501, 5701, "CERTIDAO INSS", "111");
    Insere("DESFORCRC", {{"DB", 1},
                         {"CODCRC", 5702},
                         {"CODIF", 501},
                         {"DESCCERTIDAO", "CERTIDAO INSS"},
                         {"DOCNUMCRC", "222"},
                         {"DATAEMICRC", QDate(2018, 1, 10)},
                         {"DATAFIM", QDate(2018, 7, 10)}});
    Insere("DESFORCRC_LIC", {{"DB", 1}, {"NUMLIC", 57}, {"CODIF", 501}, {"CODCRC", 5702}, {"SESSAO", 2}});
    const QStringList l = Gera2018("HBL");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0].left(37), "10" + Ident(57) + "2" + "12345678000190");
    EXPECT_EQ(l[0].mid(800, 20), N(222, 20));
    EXPECT_EQ(l[1].left(53), "20" + Ident(57) + "2" + "12345678000190" + "20022018" + "0001" + "0001");
    EXPECT_EQ(l[1].mid(170, 20), N(222, 20));
    EXPECT_EQ(l[2], Trailer(921, 3));
}

// A final price without its unit price or its discount is judged at zero for both.
TEST_F(Licitacoes2018Test, AFinalPriceWithoutPriceOrDiscountIsJudgedAtZero) {
    Licitacao(58, "PP01");
    Item(58, 1, "900.001", 0, "4", "2");
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(58, 501);
    PrecoFinal(58, 501, 1, "1.9", "4");
    Exec("UPDATE CADPRO_FINAL SET VAUNF = NULL, PERCF = NULL WHERE NUMLIC = 58");
    const QStringList l = Gera2018("JGL");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    const QString vencedor = Ident(58) + "2" + "12345678000190" + "0001" + "0001";
    EXPECT_EQ(l[0], Reg({"10", vencedor, S("Caneta azul", 250), "0000000000,00", "0000000004,00", "01",
                         "000001"}));
    EXPECT_EQ(l[1], Reg({"20", vencedor, "0000000000,00", Brancos(265), "000002"}));
}

// A judged item's discounts are those of its own item group and item: participant 501 has two final
// prices of proposal 1, one of session 1, where proposal 1 is item 1 of item group 1, and one of session
// 2, where it is item 2 of item group 2; each record "10" is followed by its own discount alone.
TEST_F(Licitacoes2018Test, EachJudgedItemGroupIsFollowedByItsOwnDiscountAlone) {
    Licitacao(59, "PP01");
    SoItem(59, 1, "900.001", 1, "4", "2");
    SoItem(59, 2, "900.002", 2, "4", "2");
    Status(59, 1, 1, 1);
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 880159}, {"NUMLIC", 59}, {"SESSAO", 2}});
    Insere("CADPRO_STATUS", {{"DB", 1}, {"NUMLIC", 59}, {"SESSAO", 2}, {"ITEMP", 1}, {"ITEM", 2}, {"LOTELIC", 2}});
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    Participante(59, 501);
    Insere("PROLICS", {{"DB", 1}, {"NUMLIC", 59}, {"CODIF", 501}, {"SESSAO", 2}});
    for (const auto &[sessao, desconto] : {std::pair{1, "5"}, std::pair{2, "7"}}) {
        Insere("CADPRO_PROPOSTA",
               {{"DB", 1}, {"PK_CADPRO_PROPOSTA", 5900 + sessao}, {"NUMLIC", 59}, {"CODIF", 501}, {"SESSAO", sessao},
                {"ITEMP", 1}, {"SUBEM", "1"}},
               {}, {{"QUAN1", "4"}, {"VAUN1", "1.9"}});
        Insere("CADPRO_FINAL",
               {{"DB", 1}, {"PK_CADPRO_FINAL", 5900 + sessao}, {"NUMLIC", 59}, {"CODIF", 501}, {"ITEMP", 1},
                {"SUBEM", "1"}, {"ULT_SESSAO", sessao}},
               {}, {{"VAUNF", "1.9"}, {"PERCF", QLatin1String(desconto)}});
    }
    // record code, item group and item, and the discount of each record "20"
    QStringList registros;
    for (const QString &r : Gera2018("JGL"))
        registros << r.left(2) + u':' + (r.startsWith(u"20") ? r.mid(37, 8) + u':' + r.mid(45, 13) : r.mid(37, 8));
    const QStringList esperado = {"10:00010001", "20:00010001:0000000005,00", "10:00020001",
                                  "20:00020001:0000000007,00"};
    EXPECT_EQ(registros.mid(0, 4), esperado) << registros.join(u'\n').toStdString();
}

// A proposal status row whose item is empty reads as one of -1: in a bidding judged globally it is the
// proposal of its item group (bidding 65, group 3) or, without a group, of all items (bidding 66). The
// opening quotes each as one item of quantity 1 at the sum of its items' quoted prices, the judgement
// judges it at its final price.
TEST_F(Licitacoes2018Test, AProposalWithoutItsItemIsOfItsItemGroupOrOfAllItems) {
    Fornecedor(501, "01", QStringLiteral("Papelaria 501"), "12.345.678/0001-90");
    for (const auto &[numlic, lote] : {std::pair{65, 3}, std::pair{66, 0}}) {
        Licitacao(numlic, "PP01", {{"DISCR7", QStringLiteral("Menor Preco Global")}});
        SoItem(numlic, 1, "900.001", lote, "5", "2.5");
        SoItem(numlic, 2, "900.002", lote, "8", "4.25");
        Insere("CADPRO_STATUS", {{"DB", 1},
                                 {"NUMLIC", numlic},
                                 {"SESSAO", 1},
                                 {"ITEMP", 1},
                                 {"ITEM", QVariant()},
                                 {"LOTELIC", lote ? QVariant(lote) : QVariant()}});
        Participante(numlic, 501);
        PrecoFinal(numlic, 501, 1, "30.5", "13");
    }
    Insere("CADLOTELIC", {{"DB", 1}, {"NUMLIC", 65}, {"LOTELIC", 3}, {"DESCR", QStringLiteral("Papelaria")}});
    const struct {
        int numlic;
        const char *lote, *descricao;
    } propostas[] = {{65, "0003", "Papelaria"}, {66, "0001", "Proposta para todos os itens"}};
    const QStringList abl = Gera2018("ABL");
    ASSERT_EQ(abl.size(), 7) << abl.join(u'\n').toStdString();
    for (int i = 0; i < 2; ++i) {
        const auto &p = propostas[i];
        EXPECT_EQ(abl[3 * i].left(22), "10" + Ident(p.numlic));
        EXPECT_EQ(abl[3 * i + 1], Reg({"11", Ident(p.numlic), p.lote, "0001", "00000000",
                                       S(QLatin1String(p.descricao), 250), "0000000006,75", "0000000001,00", "01",
                                       "0000000000,00", Brancos(699), N(3 * i + 2, 6)}))
            << p.numlic;
        EXPECT_EQ(abl[3 * i + 2], Reg({"12", Ident(p.numlic), p.lote, "0001", S(QLatin1String(p.descricao), 250),
                                       "0000000006,75", Brancos(735), N(3 * i + 3, 6)}))
            << p.numlic;
    }
    const QStringList jgl = Gera2018("JGL");
    ASSERT_EQ(jgl.size(), 7) << jgl.join(u'\n').toStdString();
    for (int i = 0; i < 2; ++i) {
        const auto &p = propostas[i];
        EXPECT_EQ(jgl[2 * i], Reg({"10", Ident(p.numlic), "2", "12345678000190", p.lote, "0001",
                                   S(QLatin1String(p.descricao), 250), "0000000030,50", "0000000001,00", "01",
                                   N(2 * i + 1, 6)}))
            << p.numlic;
        EXPECT_EQ(jgl[2 * i + 1].left(45), "20" + Ident(p.numlic) + "2" + "12345678000190" + p.lote + "0001");
    }
}
// In a bidding judged item by item, an item of a described item group is quoted under the group's
// description, an item without a group under its product's name and unit; each record "11" is followed by
// the record "12" of its own item alone, also where two items share their item group.
TEST_F(Licitacoes2018Test, AQuotedItemTakesItsGroupsDescriptionAndIsFollowedByItsOwnValueAlone) {
    Licitacao(67, "PP01");
    Item(67, 1, "900.001", 3, "5", "2.5");
    Item(67, 2, "900.002", 3, "8", "4.25");
    Item(67, 5, "900.002", 0, "2", "1");
    Insere("CADLOTELIC", {{"DB", 1}, {"NUMLIC", 67}, {"LOTELIC", 3}, {"DESCR", QStringLiteral("Papelaria")}});
    // record code, item group, item, description and value of each record "11" and "12"
    QStringList registros;
    for (const QString &r : Gera2018("ABL"))
        if (r.startsWith(u"11"))
            registros << QStringLiteral("11:%1:%2:%3:%4").arg(r.mid(22, 4), r.mid(26, 4), r.mid(38, 250).trimmed(),
                                                              r.mid(288, 13));
        else if (r.startsWith(u"12"))
            registros << QStringLiteral("12:%1:%2:%3:%4").arg(r.mid(22, 4), r.mid(26, 4), r.mid(30, 250).trimmed(),
                                                              r.mid(280, 13));
    EXPECT_EQ(registros, QStringList({"11:0003:0001:Papelaria:0000000002,50", "12:0003:0001:Papelaria:0000000002,50",
                                      "11:0003:0002:Papelaria:0000000004,25", "12:0003:0002:Papelaria:0000000004,25",
                                      "11:0005:0005:Lapis preto UN:0000000001,00",
                                      "12:0005:0005:Lapis preto UN:0000000001,00"}))
        << registros.join(u'\n').toStdString();
}


// A participant's habilitation counts the appeals of its own session alone: the first bidding's
// participant appealed in session 1, out of its deadline, and is habilitated in session 2, the last.
TEST_F(DuasLicitacoes2018Test, AHabilitationCountsTheAppealsOfItsOwnSessionAlone) {
    Insere("CADLIC_SESSAO", {{"DB", 1}, {"PK_CADLIC_SESSAO", 880101}, {"NUMLIC", 1}, {"SESSAO", 2}});
    Insere("PROLICS", {{"DB", 1}, {"NUMLIC", 1}, {"CODIF", 501}, {"SESSAO", 2}});
    Insere("DESFORCRC_LIC", {{"DB", 1}, {"NUMLIC", 1}, {"CODIF", 501}, {"CODCRC", 501}, {"SESSAO", 2}});
    Insere("RECURSO_INTERPOSICAO_LIC", {{"DB", 1},
                                        {"COD_RECURSO", 3},
                                        {"NUMLIC", 1},
                                        {"SESSAO", 1},
                                        {"CODIF", 501},
                                        {"PRAZO_RESPEITADO", "N"}});
    const QStringList l = Gera2018("HBL");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].left(37), "10" + Ident(1) + "2" + "12345678000190");
    // no appeal in session 2: "2" and "2"
    EXPECT_EQ(l[0].mid(921, 2), "22");
}
// A participant is habilitated when it presented a certificate of any of the three kinds: the second
// bidding's participant, whose one certificate is the labour-debt clearance, has its record "10" with
// that certificate alone; with a certificate of none of the three kinds it has none.
TEST_F(DuasLicitacoes2018Test, AParticipantIsHabilitatedByACertificateOfAnyOfTheThreeKinds) {
    const QString segunda = "10" + Ident(2) + "2" + "98765432000110";
    Exec("UPDATE DESFORCRC SET DESCCERTIDAO = 'CERTIDAO NEGATIVA DE DEBITOS TRABALHISTAS' WHERE CODCRC = 502");
    QStringList l = Gera2018("HBL");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[4].left(37), segunda);
    // no social-security or severance-fund certificate, then the labour-debt one
    EXPECT_EQ(l[4].mid(800, 113), Zeros(20) + "00000000" + "00000000" + Zeros(30) + "00000000" + "00000000" +
                                      N(1232018, 15) + "10012018" + "10072018");
    Exec("UPDATE DESFORCRC SET DESCCERTIDAO = 'ALVARA DE FUNCIONAMENTO' WHERE CODCRC = 502");
    l = Gera2018("HBL");
    // the first habilitation, the partners of both biddings, the first participant's item; the trailer
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    for (const QString &r : l)
        EXPECT_FALSE(r.startsWith(segunda)) << r.left(40).toStdString();
    EXPECT_EQ(l[4], Trailer(921, 5));
}


// Each bidding's budget lines follow its own opening alone: the biddings 48 and 49, one budget line
// each on the same allocation.
TEST_F(Licitacoes2018Test, EachBiddingsBudgetLinesFollowItsOwnOpeningAlone) {
    Ficha9001();
    for (const auto &[numlic, valor] : {std::pair{48, "10.5"}, std::pair{49, "2.25"}}) {
        Licitacao(numlic, "PP01");
        Item(numlic, 1, "900.001", 0, "10", "3.5");
        Requisicao(numlic);
        LinhaDotacao(numlic, valor);
    }
    // record code and bidding of each line, and the value of each record "13"
    QStringList registros;
    for (const QString &r : Gera2018("ABL"))
        registros << (r.startsWith(u"13") ? r.left(22) + u':' + r.mid(49, 13) : r.left(22));
    EXPECT_EQ(registros, QStringList({"10" + Ident(48), "11" + Ident(48), "12" + Ident(48),
                                      "13" + Ident(48) + ":0000000010,50", "10" + Ident(49), "11" + Ident(49),
                                      "12" + Ident(49), "13" + Ident(49) + ":0000000002,25",
                                      Trailer(1026, 9).left(22)}))
        << registros.join(u'\n').toStdString();
}

// ---- the code tables

TEST(CodigosLicitacoes2018, ModalityOfTheBidding) {
    const std::pair<const char *, const char *> casos[] = {
        {"CCO2", "1"}, {"TOM3", "2"}, {"CON4", "3"}, {"CCO5", "1"}, {"TOM6", "2"}, {"CON7", "3"},
        {"PP01", "5"}, {"PE01", "6"}, {"LEIL", "7"}, {"CS01", "4"}, {"DI01", "0"}, {"", "0"}};
    for (const auto &[modlic, codigo] : casos)
        EXPECT_EQ(CodigoModalidadeLicitacao2018(QLatin1String(modlic)), QLatin1String(codigo)) << modlic;
}

TEST(CodigosLicitacoes2018, JudgingCriterion) {
    const std::pair<const char *, const char *> casos[] = {
        {"Menor Preco Unitario", "1"},   {"Menor Preco Global", "1"},    {"Melhor Tecnica", "2"},
        {"Melhor Tecnica Global", "2"},  {"Tecnica e Preco", "3"},       {"Tecnica e Preco Global", "3"},
        {"Maior Desconto", "4"},         {"Maior Desconto Global", "4"}, {"Menor Acrescimo", "4"},
        {"Menor Acrescimo Global", "4"}, {"Maior Preco Unitario", "4"},  {"Maior Preco Global", "4"},
        {"MENOR PRECO UNITARIO", "1"},   {"Menor Preco", "0"},           {"", "0"}};
    for (const auto &[criterio, codigo] : casos)
        EXPECT_EQ(TipoLicitacao2018(QLatin1String(criterio)), QLatin1String(codigo)) << criterio;
}

TEST(CodigosLicitacoes2018, ExecutionRegimeOfWorks) {
    const std::pair<const char *, const char *> casos[] = {{"Execução Direta", "5"},
                                                           {"Empreitada por Preço Global", "1"},
                                                           {"Empreitada por Preço Unitário", "2"},
                                                           {"Tarefa", "4"},
                                                           {"Empreitada Integral", "3"},
                                                           {"Contratação Integrada(RDC)", "0"},
                                                           {"Concessao Publica com Obra de Engenharia", "0"},
                                                           {"Não se aplica", "0"},
                                                           {"", "0"}};
    for (const auto &[regime, codigo] : casos)
        EXPECT_EQ(RegimeExecucaoObras2018(QString::fromUtf8(regime)), QLatin1String(codigo)) << regime;
}

TEST(CodigosLicitacoes2018, ParticipantDocumentByKind) {
    using D = std::pair<QString, QString>;
    EXPECT_EQ(DocumentoParticipante2018("01", "12.345.678/0001-90", "X1"), D("2", "12.345.678/0001-90"));
    EXPECT_EQ(DocumentoParticipante2018(" 02 ", "111.222.333-44", "X1"), D("1", "111.222.333-44"));
    EXPECT_EQ(DocumentoParticipante2018("03", "111.222.333-44", "PASS-778899"), D("3", "PASS-778899"));
    EXPECT_EQ(DocumentoParticipante2018("", "111.222.333-44", ""), D("3", ""));
}

TEST(CodigosLicitacoes2018, CommissionRoleAndPostNature) {
    const std::pair<const char *, const char *> atribuicoes[] = {{"Leiloeiro", "1"},
                                                                 {"Membro", "2"},
                                                                 {"Presidente", "3"},
                                                                 {"Secretario", "4"},
                                                                 {"Servidor Designado", "5"},
                                                                 {"Pregoeiro", "6"},
                                                                 {"Equipe de Apoio", "2"},
                                                                 {"Técnico", "2"},
                                                                 {"Autoridade Competente", "2"},
                                                                 {"Suplente", "2"},
                                                                 {"", "2"}};
    for (const auto &[cargo, codigo] : atribuicoes)
        EXPECT_EQ(CodigoAtribuicao2018(QString::fromUtf8(cargo)), QLatin1String(codigo)) << cargo;
    const std::pair<const char *, const char *> naturezas[] = {{"Servidor Efetivo", "1"},
                                                               {"Emprego Temporário", "2"},
                                                               {"Cargo Comissão", "3"},
                                                               {"Agente Político", "5"},
                                                               {"Outra", "6"},
                                                               {"", "6"}};
    for (const auto &[tipo, codigo] : naturezas)
        EXPECT_EQ(NaturezaCargo2018(QString::fromUtf8(tipo)), QLatin1String(codigo)) << tipo;
}

TEST(CodigosLicitacoes2018, OpinionAdhesionAndWaiverKinds) {
    const std::pair<const char *, const char *> pareceres[] = {{"T", "1"}, {"E", "2"}, {"J", "3"},
                                                               {"O", "4"}, {"X", "1"}, {"", "1"}};
    for (const auto &[p, codigo] : pareceres)
        EXPECT_EQ(TipoParecer2018(QLatin1String(p)), QLatin1String(codigo)) << p;
    const std::pair<const char *, const char *> adesoes[] = {
        {"CON4", "1"}, {"CON7", "1"}, {"PP01", "2"}, {"PE01", "2"}, {"CCO2", "0"}};
    for (const auto &[m, codigo] : adesoes)
        EXPECT_EQ(ModalidadeAdesao2018(QLatin1String(m)), QLatin1String(codigo)) << m;
    const struct {
        const char *modlic, *chamada, *tipo;
    } processos[] = {{"DI01", "N", "1"}, {"DI02", "N", "1"}, {"IN01", "N", "2"},
                     {"IN01", "S", "3"}, {"DI01", "S", "4"}, {"DI02", "S", "4"},
                     {"DI01", "", "1"},  {"DI01", "X", "0"}, {"PP01", "N", "0"}};
    for (const auto &p : processos)
        EXPECT_EQ(TipoProcessoDispensa2018(QLatin1String(p.modlic), QLatin1String(p.chamada)),
                  QLatin1String(p.tipo))
            << p.modlic << " " << p.chamada;
}

} // namespace
