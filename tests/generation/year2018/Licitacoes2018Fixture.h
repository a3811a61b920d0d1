/*
 * Sets up rows for the procurement files and runs the 2018 generator over them, with nothing
 * mocked in between. SetUp lays down what biddings share: court codes, a cost centre, a unit of
 * measure and two products. A test then adds a bidding, its items, its suppliers and their prices,
 * and reads the lines written. The helpers write under DB 1 and hold no state of their own, so
 * rows meet only through the numbers passed in: NUMLIC, CODIF, the proposal number ITEMP and the
 * session, which is 1 throughout.
 */
#pragma once
// The 2018 procurement file tests' fixture: biddings of the entity 1 (court organ 1) whose items
// belong to a cost centre of a unit with court code 2, their sessions, items, participants and
// people, built row by row.
#include "generation/year2018/Fixture2018.h"
#include "generation/year2018/Licitacoes2018.h"

class Licitacoes2018Base : public Teste2018Base {
protected:
    // The default cost centre of SoItem. It leads to court code 2, which is why the tests expect
    // records to begin with "0102" after their code: organ 01, unit 02.
    static constexpr int kCentroCusto = 7701;

    // The base must run first, since it creates the database and moves the client record to 2018;
    // the rows below are added to it.
    void SetUp() override {
        Teste2018Base::SetUp();
        Exec("UPDATE TABEMPRESA SET CODAUDESP = 1 WHERE EMPRESA = 1");
        Insere("TABUNIDADE", {{"DB", 1},
                              {"PK_TABUNIDADE", 770001},
                              {"PODER", "08"},
                              {"ORGAO", "081"},
                              {"UNIDADE", "07"},
                              {"NOME", QStringLiteral("UNIDADE DE COMPRAS")},
                              {"CODAUDESP", 2}});
        // Unit and cost centre are tied by PODER, ORGAO and UNIDADE (08, 081, 07). Changing one of
        // the two rows alone cuts the items off from court code 2.
        Insere("CENTROCUSTO", {{"DB", 1},
                               {"PK_CENTROCUSTO", 770001},
                               {"CODCCUSTO", kCentroCusto},
                               {"EMPRESA", 1},
                               {"PODER", "08"},
                               {"ORGAO", "081"},
                               {"UNIDADE", "07"}});
        // Clears whatever the base data holds for this unit, in every DB, so that the products
        // find a single row with a known text.
        Exec("DELETE FROM CADUNIMEDIDA WHERE SIGLA = 'UN'");
        Insere("CADUNIMEDIDA", {{"DB", 1}, {"SIGLA", "UN"}, {"DESCRICAO", "UNIDADE"}, {"TCEMT_COD", "1"}});
        Produto("900.001", QStringLiteral("Caneta azul"));
        Produto("900.002", QStringLiteral("Lápis preto"));
    }

    // The cost centre 7702 of a unit of the same organ without a court code of its own.
    static constexpr int kCentroCustoSemCodigo = 7702;
    // SetUp does not call this; a test calls it before giving cost centre 7702 to SoItem. The unit
    // row leaves CODAUDESP out, and the records then carry "00" as their unit.
    void UnidadeSemCodigo() {
        Insere("TABUNIDADE",
               {{"DB", 1}, {"PK_TABUNIDADE", 770002}, {"PODER", "08"}, {"ORGAO", "081"}, {"UNIDADE", "08"}});
        Insere("CENTROCUSTO", {{"DB", 1},
                               {"PK_CENTROCUSTO", 770002},
                               {"CODCCUSTO", kCentroCustoSemCodigo},
                               {"EMPRESA", 1},
                               {"PODER", "08"},
                               {"ORGAO", "081"},
                               {"UNIDADE", "08"}});
    }

    // Replaces the product in every DB with one row in DB 1. Name and unit together form the
    // quoted description, such as "Caneta azul UN".
    void Produto(const char *cadpro, const QString &nome) {
        Exec(QStringLiteral("DELETE FROM CADEST WHERE CADPRO = '%1'").arg(QLatin1String(cadpro)));
        Insere("CADEST", {{"DB", 1}, {"CADPRO", QLatin1String(cadpro)}, {"DISC1", nome}, {"UNID1", "UN"}});
    }

    // A bidding `numlic` (process `numlic`/2018) of the modality, homologated on 10 March 2018, with
    // its session 1; `extra` overrides columns of CADLIC.
    void Licitacao(int numlic, const char *modlic, const QVariantMap &extra = {}) {
        // `extra` is merged into CADLIC alone, so the public call is also picked out of it here to
        // keep both rows alike. A null given for it stays null; "N" applies only when the key is
        // absent. Another MODLIC or EMPRESA for this row needs an UPDATE.
        Insere("CADLICITACAO", {{"DB", 1},
                                {"PK_CADLICITACAO", 880000 + numlic},
                                {"NUMLIC", numlic},
                                {"EMPRESA", 1},
                                {"MODLIC", QLatin1String(modlic)},
                                {"LICITACAO", "12"},
                                {"CHAMADAPUB", extra.value("CHAMADAPUB", "N")}});
        // DTHOM in March and COMP "3" are what bring the bidding into the run of Gera2018;
        // changing either in `extra` leaves it out.
        Insere("CADLIC",
               {{"DB", 1},
                {"PK_CADLIC", 880000 + numlic},
                {"NUMLIC", numlic},
                {"EMPRESA", 1},
                {"ANO", "2018"},
                {"NUMERO", QString::number(numlic)},
                {"MODLIC", QLatin1String(modlic)},
                {"COMP", "3"},
                {"DATAE", QDate(2018, 2, 2)},
                {"DTENV", QDateTime(QDate(2018, 2, 20), QTime(9, 0))},
                {"DTHOM", QDateTime(QDate(2018, 3, 10), QTime(0, 0))},
                {"DTREAL", QDate(2018, 3, 1)},
                {"DISCR", QStringLiteral("Aquisição de água")},
                {"DISCR7", QStringLiteral("Menor Preco Unitario")},
                {"DISCR9", QStringLiteral("Em 30 dias")},
                {"OBRA", "N"},
                {"REGISTROPRECO", "N"},
                {"CHAMADAPUB", "N"},
                {"PRAZOEXTP", "D"},
                {"PRAZOEX", 30}},
               extra);
        Insere("CADLIC_SESSAO",
               {{"DB", 1}, {"PK_CADLIC_SESSAO", 880000 + numlic}, {"NUMLIC", numlic}, {"SESSAO", 1}});
    }
    // An item of the bidding with its status row in session 1 (`lote` 0: none).
    void Item(int numlic, int item, const char *cadpro, int lote, const char *quantidade, const char *valor) {
        SoItem(numlic, item, cadpro, lote, quantidade, valor);
        // Proposal number and item number are the same here, so a later PrecoFinal can pass the
        // item as its `itemp`. For a global proposal use SoItem and a Status of item -1 instead.
        Status(numlic, item, item, lote);
    }
    void SoItem(int numlic, int item, const char *cadpro, int lote, const char *quantidade, const char *valor,
                int centroCusto = kCentroCusto) {
        // The key leaves two digits for the item: item 1 of bidding 45 is 4501, and an item 101
        // would take the key of bidding 46's item 1.
        Insere("CADPROLIC",
               {{"DB", 1},
                {"PK_CADPROLIC", numlic * 100 + item},
                {"NUMLIC", numlic},
                {"ITEM", item},
                {"CADPRO", QLatin1String(cadpro)},
                {"LOTELIC", lote ? QVariant(lote) : QVariant()},
                {"CODCCUSTO", centroCusto}},
               {}, {{"QUAN1", quantidade}, {"VAMED1", valor}});
    }
    // A status row of session 1 (`item` -1: a global proposal; `lote` 0: none).
    void Status(int numlic, int itemp, int item, int lote) {
        // `itemp` is the number final prices refer to, `item` what the proposal covers: Status(50,
        // 2, -1, 3) makes proposal 2 cover the whole item group 3.
        Insere("CADPRO_STATUS", {{"DB", 1},
                                 {"NUMLIC", numlic},
                                 {"SESSAO", 1},
                                 {"ITEMP", itemp},
                                 {"ITEM", item},
                                 {"LOTELIC", lote ? QVariant(lote) : QVariant()}});
    }
    // A supplier or person (CODTIP '01' company, '02' person, other foreign).
    void Fornecedor(int codif, const char *codtip, const QString &nome, const char *documento,
                    const QVariantMap &extra = {}) {
        Insere("DESFOR",
               {{"DB", 1},
                {"PK_DESFOR", 990000 + codif},
                {"CODIF", codif},
                {"NOMEFOR", nome},
                {"CODTIP", QLatin1String(codtip)},
                {"INSMF", QLatin1String(documento)},
                {"UF", "GO"}},
               extra);
    }
    // Covers session 1 only; taking part in a later session needs its own PROLICS row.
    void Participante(int numlic, int codif) {
        Insere("PROLICS", {{"DB", 1}, {"NUMLIC", numlic}, {"CODIF", codif}, {"SESSAO", 1}});
    }
    void Certidao(int numlic, int codif, int codcrc, const QString &descricao, const char *numero) {
        Insere("DESFORCRC", {{"DB", 1},
                             {"CODCRC", codcrc},
                             {"CODIF", codif},
                             {"DESCCERTIDAO", descricao},
                             {"DOCNUMCRC", QLatin1String(numero)},
                             {"DATAEMICRC", QDate(2018, 1, 10)},
                             {"DATAFIM", QDate(2018, 7, 10)}});
        // Without this link the certificate exists but does not count for the bidding, and a
        // participant with no linked certificate gets no habilitation.
        Insere("DESFORCRC_LIC",
               {{"DB", 1}, {"NUMLIC", numlic}, {"CODIF", codif}, {"CODCRC", codcrc}, {"SESSAO", 1}});
    }
    // A final price of the participant for the item, with its proposal (winner: SUBEM 1).
    void PrecoFinal(int numlic, int codif, int itemp, const char *valor, const char *quantidade,
                    int subem = 1, const char *desconto = "0") {
        PrecoFinalNaColocacao(numlic, codif, itemp, valor, quantidade, QString::number(subem), desconto);
    }
    // The same with the place (SUBEM) as stored, a text; `pk` 0 numbers the rows by bidding, participant
    // and item.
    void PrecoFinalNaColocacao(int numlic, int codif, int itemp, const char *valor, const char *quantidade,
                               const QVariant &subem, const char *desconto = "0", int pk = 0) {
        // Bidding 40, supplier 501, proposal 2 gives 405012. Keys stay apart while proposals are
        // below 10 and suppliers below 1000; proposal 11 of supplier 501 equals proposal 1 of 502,
        // so pass `pk` beyond that.
        if (!pk)
            pk = numlic * 10000 + codif * 10 + itemp;
        Insere("CADPRO_PROPOSTA",
               {{"DB", 1},
                {"PK_CADPRO_PROPOSTA", pk},
                {"NUMLIC", numlic},
                {"CODIF", codif},
                {"SESSAO", 1},
                {"ITEMP", itemp},
                {"SUBEM", subem}},
               {}, {{"QUAN1", quantidade}, {"VAUN1", valor}});
        // ULT_SESSAO must name the session of the proposal above, because the judgement pairs the
        // two by it.
        Insere("CADPRO_FINAL",
               {{"DB", 1},
                {"PK_CADPRO_FINAL", pk},
                {"NUMLIC", numlic},
                {"CODIF", codif},
                {"ITEMP", itemp},
                {"SUBEM", subem},
                {"ULT_SESSAO", 1}},
               {}, {{"VAUNF", valor}, {"PERCF", desconto}});
    }
    // The expense allocation 9001 (function 04, sub-function 122, programme 0001, activity 2001,
    // element 3390, source 1 00 100).
    void Ficha9001() {
        // The key is fixed, so call this once per test.
        Insere("DESDIS", {{"DB", 1},
                          {"PK_DESDIS", 990001},
                          {"FICHA", 9001},
                          {"EMPRESA", 1},
                          {"PROGRAMA", "0001"},
                          {"FUNCAO", "04"},
                          {"SUBFUNCAO", "122"},
                          {"PROJATIV", "2001"},
                          {"CATEGORIA", "3"},
                          {"GRUPO", "3"},
                          {"MODALIDADE", "90"},
                          {"FONGRUPO", "1"},
                          {"FONCODIGO", "00"},
                          {"VINGRUPO", "100"}});
    }
    // The request of the bidding's item 1 (quotation `numlic`, its item 1).
    void Requisicao(int numlic) {
        // Links the bidding's item to the quotation's item, the path by which budget lines are
        // found. No CADORC row is made, so the quotation date is written as zeros.
        Insere("CADPROLIC_DETALHE", {{"DB", 1},
                                     {"PK_CADPROLIC_DETALHE", numlic * 100 + 1},
                                     {"NUMLIC", numlic},
                                     {"ITEM_CADPROLIC", 1},
                                     {"ID_CADORC", numlic},
                                     {"ITEMORC", 1}});
        Insere("ICADORC", {{"DB", 1}, {"ID_CADORC", numlic}, {"ITEM", 1}});
    }
    // An allocation line of that request on the allocation 9001, element 30, sub-element 01, without a
    // link group of its own.
    void LinhaDotacao(int numlic, const char *valor) {
        // Needs Ficha9001 and Requisicao as well. It may be repeated: lines of one classification
        // and source are summed, so "100.25" and "50" give 150,25.
        Insere("ICADORC_FIC",
               {{"DB", 1},
                {"ID_CADORC", numlic},
                {"ITEM", 1},
                {"FICHA", 9001},
                {"ELEMENTO", "30"},
                {"DESDOBRO", "01"}},
               {}, {{"VALOR", valor}});
    }
    // Each call runs a new generator on the current rows, so a test can change data and call
    // again. The trailer is included: an empty month returns one line. Tests that check the log
    // create their own generator, since this one is gone on return.
    QStringList Gera2018(const QString &codigo) {
        auto g = Novo2018();
        GeraMensal(*g, {codigo});
        return Linhas(codigo + QStringLiteral("0318.txt"));
    }
};
