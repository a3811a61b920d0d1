/*
 * Supplies the lists of processes to send, to resend or not yet homologated, and builds the JSON
 * body of a process's first phase. The three lists share BaseLista and differ in the conditions
 * added on the sent mark, the period or a list of court ids. Montar reads the process row, uploads
 * its documents, refuses a bad send type and then fills the body section by section, most sections
 * from their own query on NUMLIC. Records missing from a section are reported through
 * AdicionarErro while the build goes on, so one pass can gather several messages. SalvarIdColare
 * stores the court's id with the mark "L1", which moves the process from the send list to the
 * other two.
 */
#include "court/layouts/DMLicitacaoFase1.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/layouts/CodigosDispensa.h"
#include "court/layouts/CodigosLicitacao.h"
#include "court/layouts/JsonColare.h"
#include "platform/ValueText.h"

#include <map>

using namespace jsoncolare;

namespace {

// Starts from the texts shared by the phases and replaces two of them, so a change made in
// TextosFase also reaches this layout, except for the resend error message and the JSON separator.
TTextosLayout CriarTextos() {
    TTextosLayout t = TDMLayoutLicitacao::TextosFase(1);
    t.FimReenvioErro =
        QStringLiteral("Alguns registros não foram reenviados devido inconsistências.Verifique a aba "
                       "\"Log de erros\" para mais detalhes.");
    t.SeparadorJson = QStringLiteral(" ");
    return t;
}

// ---- the lists

QString BaseLista(bool naoHomologados) {
    // This fragment is pasted straight after SELECT and before L.CODTCE, so any columns in it must
    // bring their own trailing comma.
    const QString tick = TDMLayoutLicitacao::ColunasMarcacao(naoHomologados);
    // The condition is pasted between "AND " and "AND UPPER(", so it must be a complete condition
    // that ends with a space.
    const QString modalidade = TDMLayoutLicitacao::CondicaoNaoDispensa(naoHomologados);
    // A process is listed when its CARONA is 'N' or null and it either has COMP '3' or owns at
    // least one CADPROLIC item. The inner joins also drop a process whose modality or EMPRESA has
    // no row. MES comes from DATAE here, while phase 2 takes it from DTENV. The text ends with a
    // space because the callers append further conditions directly.
    return QStringLiteral("SELECT ") + tick +
           QStringLiteral(
               "L.CODTCE, L.ENVIOTCE, L.DTENVIO_TCE, L.EMPRESA, "
               "CAST(L.EMPRESA || ' - ' || COALESCE(E.NOME, '') AS VARCHAR(94)) AS EMPRESANOME, L.PROCLIC, "
               "CAST(COALESCE(L.PROCESSO, '') || '/' || COALESCE(L.PROCESSO_ANO, '') AS VARCHAR(25)) AS "
               "PROCESSO_ADMINISTRATIVO, CAST(EXTRACT(MONTH FROM L.DATAE) AS SMALLINT) AS MES, L.ANO, "
               "L.DTENV, L.DISCR, L.NUMPRO, L.DTHOM, L.NUMLIC "
               "FROM CADLIC L JOIN MODLIC M ON M.CODMOD = L.CODMOD "
               "JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA "
               "WHERE L.DB = :DB AND ") +
           modalidade +
           QStringLiteral("AND UPPER(COALESCE(L.CARONA, 'N')) = 'N' "
                          "AND (L.COMP = '3' OR EXISTS (SELECT 1 FROM CADPROLIC P WHERE P.DB = L.DB AND "
                          "P.NUMLIC = L.NUMLIC)) ");
}

// These constants are filled during static initialisation, so the helpers they call must not
// depend on global objects of another source file, whose order of construction is not fixed. The
// condition carries no leading AND; each caller adds it where it fits.
const QString kPeriodo = TDMLayoutLicitacao::PeriodoAte(QStringLiteral("DATAE"));
// The same period test on the sending date, used as the alternative to DATAE in the resend list.
const QString kPeriodoEnvio = TDMLayoutLicitacao::PeriodoAte(QStringLiteral("DTENVIO_TCE"));
const QString kOrdem = QStringLiteral("ORDER BY L.ANO DESC, L.PROCLIC");
// Sent means two things at once: a court id is present and the mark is 'L1'. A process marked 'L2'
// by phase 2 no longer matches, so it leaves both the resend list and the non-homologated list of
// this phase.
const QString kEnviado =
    QStringLiteral("AND TRIM(COALESCE(L.CODTCE, '')) <> '' AND UPPER(TRIM(L.ENVIOTCE)) = 'L1' ");

// ---- the body queries

const QString kGlobal = QStringLiteral("UPPER(COALESCE(L.DISCR7, '')) LIKE '%GLOBAL%'");

// The guests: the bidders' rows of the process that name a supplier. The tie-break flag: a bidder
// that asked for the small-business preference holds a final row in first place, the place read as
// a number ("01" is first as well).
const QString kSqlLicitacao = QStringLiteral(
    "SELECT L.EMPRESA, E.NOME, L.NUMLIC, L.PROCLIC, M.DESCMODLEI, M.DESCMOD, L.DISCR7, L.ANO, L.NUMPRO, "
    "L.DTENV, L.DISCR, L.REGISTROPRECO, L.ESPECIETCE, L.ESPECIETCE_NRO, L.EXECUCAO_OBRA, L.PROCESSO, "
    "L.PROCESSO_ANO, L.JUSTIFCONTRATACAOTCE, L.ARTIGO_INCISO, L.DATAE, "
    "(SELECT COUNT(C.CODIF) FROM PROLICS C WHERE C.DB = L.DB AND C.NUMLIC = L.NUMLIC) AS NUMERODECONVIDADOS, "
    "CASE WHEN EXISTS (SELECT 1 FROM PROLICS F JOIN CADPRO_FINAL V ON V.DB = F.DB AND V.CODIF = F.CODIF "
    "AND V.NUMLIC = F.NUMLIC WHERE F.DB = L.DB AND F.NUMLIC = L.NUMLIC AND F.USA_PREFERENCIA = 'S' "
    "AND ") + TDMLayoutLicitacao::PrimeiroLugar(QStringLiteral("V.SUBEM")) + QStringLiteral(
    ") THEN 'TRUE' ELSE 'FALSE' END AS CRITERIODESEMPATEMEEPP, "
    "CASE WHEN L.MICROEMPRESA = 1 THEN 'TRUE' ELSE 'FALSE' END AS DESTINACAOEXCLUSIVAMEEPP, "
    "CASE WHEN EXISTS (SELECT 1 FROM CADPROLIC I WHERE I.DB = L.DB AND I.NUMLIC = L.NUMLIC AND "
    "I.ITEM_LC147 IS NOT NULL) THEN 'TRUE' ELSE 'FALSE' END AS SUBCONTRATACAOMEEPP, "
    "CASE WHEN EXISTS (SELECT 1 FROM CADPROLIC I WHERE I.DB = L.DB AND I.NUMLIC = L.NUMLIC AND "
    "I.MICROEMPRESA = 'S') THEN 'TRUE' ELSE 'FALSE' END AS LIMITEPERCOBJETOMEEPP, "
    "CASE WHEN UPPER(L.DISCR7) LIKE '%GLOBAL%' THEN 'TRUE' ELSE 'FALSE' END AS PROCESSOPORLOTE, "
    "(SELECT COUNT(*) FROM CADPROLIC I WHERE I.DB = L.DB AND I.NUMLIC = L.NUMLIC AND I.LOTELIC IS NOT "
    "NULL) AS ITENSCOMLOTE "
    "FROM CADLIC L JOIN MODLIC M ON M.CODMOD = L.CODMOD JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA "
    "WHERE L.DB = :DB AND L.NUMLIC = :NUMLIC");

// Items with their item group. Under a "GLOBAL" criterion an item with a group keeps its number; one
// without stands for the whole proposal (number 1, quantity 1, valued by its total). The items come
// in the order of their grouped columns, so the proposals of one number follow their product code.
QString SqlItens() {
    // The GLOBAL test narrowed to items without a group. It becomes marker %2 below, while %1
    // stays the plain GLOBAL test. The percent signs of LIKE '%GLOBAL%' survive arg(), which
    // replaces a percent sign followed by a digit.
    const QString semLote = QStringLiteral("(%1 AND P.LOTELIC IS NULL)").arg(kGlobal);
    // Under GLOBAL, item 3 of group 2 comes out as group 2, item 3, with its own quantity and
    // VAMED1. Two items without a group, with VATOMED1 100 and 250 and the same product code and
    // unit, fold into one row: group 1, item 1, quantity 1, value 350. Without GLOBAL the group is
    // 0 and its description empty. A unit or group that has no row keeps the item thanks to the
    // LEFT JOINs, but an item without its CADEST product is dropped. GROUP BY and ORDER BY go by
    // column position, so a new column means renumbering them.
    return QStringLiteral(
               "SELECT CASE WHEN %1 THEN COALESCE(P.LOTELIC, 1) ELSE 0 END AS NUMEROLOTE, "
               "CAST(CASE WHEN %2 THEN 'PROPOSTA PARA TODOS OS ITENS' WHEN %1 THEN COALESCE(LT.DESCR, '') "
               "ELSE '' END AS VARCHAR(250)) AS DESCRICAOLOTE, "
               "CASE WHEN %2 THEN 1 ELSE P.ITEM END AS NUMEROITEM, "
               "CAST(CASE WHEN %2 THEN 'PROPOSTA PARA TODOS OS ITENS' ELSE C.DISC1 END AS VARCHAR(250)) AS "
               "DESCRICAOITEM, "
               "CASE WHEN %2 THEN CAST(1 AS NUMERIC(18,4)) ELSE P.QUAN1 END AS QUANTIDADE, "
               "COALESCE(C.CADPROTCE, '-1') AS CADPROTCE, U.SIGLA, COALESCE(U.TCEMT_COD, '-1') AS TCEMT_COD, "
               "CAST(SUM(CASE WHEN %2 THEN P.VATOMED1 ELSE P.VAMED1 END) AS NUMERIC(14,2)) AS "
               "VALORDEREFERENCIA "
               "FROM CADPROLIC P "
               "JOIN CADLIC L ON L.DB = P.DB AND L.NUMLIC = P.NUMLIC "
               "JOIN CADEST C ON C.CADPRO = P.CADPRO "
               "LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = C.UNID1 "
               "LEFT JOIN CADLOTELIC LT ON LT.DB = P.DB AND LT.NUMLIC = P.NUMLIC AND LT.LOTELIC = P.LOTELIC "
               "WHERE P.DB = :DB AND P.NUMLIC = :NUMLIC GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 "
               "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8")
        .arg(kGlobal, semLote);
}

// LICITCOMISS holds a row per member, as the member query's join on CODIGO shows, so without
// DISTINCT a committee with three members on the process would come out three times.
const QString kSqlComissoes = QStringLiteral(
    "SELECT DISTINCT C.CODCOMISS, C.TIPO, C.PORTARIADECRETO, C.PORTARIA, C.DATA, C.DT_INI_VIGE, "
    "C.DT_FIM_VIGE FROM COMISSAO C JOIN LICITCOMISS LC ON LC.CODCOMISS = C.CODCOMISS "
    "WHERE LC.DB = :DB AND LC.NUMLIC = :NUMLIC ORDER BY C.CODCOMISS");

// The join on both CODCOMISS and CODIGO returns the members assigned to this process, not everyone
// registered in the committee.
const QString kSqlMembros = QStringLiteral(
    "SELECT M.CODIGO, M.CPF, M.CARGO, M.CARGOTP FROM MEMBROS M JOIN LICITCOMISS LC ON "
    "LC.CODCOMISS = M.CODCOMISS AND LC.CODIGO = M.CODIGO "
    "WHERE LC.DB = :DB AND LC.NUMLIC = :NUMLIC AND M.CODCOMISS = :CODCOMISS ORDER BY M.CODIGO");

// The state flag is tested first, so a row with both flags set gives 2; a row with neither gives
// 1. The EXISTS applies to the process as a whole: if none of its items gets through the
// allocation joins, no origin is returned, and Montar treats that as a missing declaration before
// 2020.
const QString kSqlRecursos =
    QStringLiteral("SELECT CASE WHEN UPPER(R.TRANSFCONV_EST) = 'S' THEN 2 WHEN UPPER(R.TRANSFCONV_FED) = 'S' "
                   "THEN 3 ELSE 1 END AS CODORIGEMRECURSO FROM RECURSOLIC R "
                   "WHERE R.DB = :DB AND R.NUMLIC = :NUMLIC AND EXISTS (SELECT 1 FROM CADPROLIC P ") +
    TDMLayoutLicitacao::JoinsDotacao() + QStringLiteral("WHERE P.DB = R.DB AND P.NUMLIC = R.NUMLIC)");


} // namespace

TDMLicitacaoFase1::TDMLicitacaoFase1(QObject *parent, TContextoLayoutColare contexto)
    : TDMLayoutLicitacao(parent, std::move(contexto)) {}

// The static local is built on the first call and lives until the program ends, so callers may
// keep the reference.
const TTextosLayout &TDMLicitacaoFase1::Textos() const {
    static const TTextosLayout t = CriarTextos();
    return t;
}

// Never sent means that both the court id and the mark are blank, with null counted as blank
// through COALESCE. A process with just one of them filled is not offered here.
QString TDMLicitacaoFase1::SqlVisualizaEnvio() const {
    return BaseLista(false) +
           QStringLiteral(
               "AND TRIM(COALESCE(L.CODTCE, '')) = '' AND TRIM(COALESCE(L.ENVIOTCE, '')) = '' AND ") +
           kPeriodo + kOrdem;
}

// A sent process appears when either its DATAE or its sending date meets the period test. The
// parentheses are needed: without them the OR would let in rows that fail the conditions on
// database, modality and sent mark.
QString TDMLicitacaoFase1::SqlVisualizaReenvio() const {
    return BaseLista(false) + kEnviado + QStringLiteral("AND (") + kPeriodo + QStringLiteral("OR ") +
           kPeriodoEnvio + QStringLiteral(") ") + kOrdem;
}

// The ids are pasted as text after IN, so listaIds must bring its own parentheses and at least one
// value. No period applies here; the ids alone narrow the list.
QString TDMLicitacaoFase1::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    return BaseLista(true) + kEnviado + QStringLiteral("AND L.CODTCE IN ") + listaIds + QLatin1Char(' ') +
           kOrdem;
}

// The final true makes the id go into AUTORIZACAO_TCE besides CODTCE. Phase 2 passes false and
// overwrites CODTCE alone, and it later depends on the copy kept here to refer back to phase 1.
void TDMLicitacaoFase1::SalvarIdColare(const QString &chave, const QString &id) {
    GravarIdProcesso(chave, id, QStringLiteral("L1"), true);
}

// Returns the JSON text, or an empty string when the process row does not exist. The flag de2020
// chooses between the two body tables: it decides which keys are written, which code tables apply
// and which missing records count as errors.
QString TDMLicitacaoFase1::Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio,
                                  const QString &Motivo) {
    // The list row is used for its key alone; the values of the body are read again from the
    // database, so they do not depend on which columns the list selects.
    const int numlic = ds.FieldByName(QStringLiteral("NUMLIC")).AsInteger();
    const QVariantMap pNumlic{{QStringLiteral("NUMLIC"), numlic}};
    auto lic = Abrir(kSqlLicitacao, pNumlic);
    // Leaving here comes before the upload, so nothing is sent to the court for a process that is
    // not found.
    if (lic->IsEmpty())
        return {};
    const QString proclic = Texto(*lic, "PROCLIC");
    const QString registro = Registro(proclic);

    // The documents go first, so that the body carries their court file ids.
    EnviarDocumentosEdital(numlic, QStringLiteral("15"), de2020);

    // The modality's text steers several branches below: a CONCURSO leaves out the judgement
    // criterion and the nature of the object but adds a prize description, and a CONVITE adds the
    // number of guests.
    const QString modalidade = Texto(*lic, "DESCMODLEI");
    const bool concurso = Igual(modalidade, "CONCURSO");
    const QString especie = Texto(*lic, "ESPECIETCE");
    CodTipoEnvio(TipoEnvio, Motivo); // a send type that is not a number is refused before the body is built

    TJson j = TJson::object();
    j["exercicioLicitacao"] = Inteiro(*lic, "ANO");
    j["numeroLicitacao"] = Inteiro(*lic, "NUMPRO");
    DataObrigatoria(j, "dataPrevistaAberturaSessao", *lic, "DTENV", registro);
    j["objeto"] = Utf8(Texto(*lic, "DISCR"));
    // The count comes from PROLICS rows with a CODIF, and other modalities do not carry the key at
    // all.
    if (Igual(modalidade, "CONVITE"))
        j["numeroDeConvidados"] = Inteiro(*lic, "NUMERODECONVIDADOS");
    j["criterioDesempateMEEPP"] = Booleano(*lic, "CRITERIODESEMPATEMEEPP");
    j["destinacaoExclusivaMEEPP"] = Booleano(*lic, "DESTINACAOEXCLUSIVAMEEPP");
    j["subcontratacaoMEEPP"] = Booleano(*lic, "SUBCONTRATACAOMEEPP");
    j["limitePercObjetoContratacaoMEEPP"] = Booleano(*lic, "LIMITEPERCOBJETOMEEPP");
    // When no code matches, the key is left out and no default value is sent. The other optional
    // codes below follow the same pattern.
    if (auto c = TCodigosLicitacao::CodModalidade(de2020, modalidade, Texto(*lic, "DESCMOD"),
                                                  Texto(*lic, "ARTIGO_INCISO")))
        j["codModalidadeLicitacao"] = *c;
    // Just an 'S', in either case and with spaces ignored, gives 2; any other content gives 1.
    j["codNaturezaProcedimento"] =
        Texto(*lic, "REGISTROPRECO").trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 ? 2 : 1;
    // The last argument tells the code table whether at least one item of the process belongs to a
    // group, as counted by ITENSCOMLOTE. A contest is skipped whatever its DISCR7 says.
    if (!concurso)
        if (auto c = TCodigosLicitacao::CodCriterioJulgamento(de2020, Texto(*lic, "DISCR7"),
                                                              Inteiro(*lic, "ITENSCOMLOTE") > 0))
            j["codTipoLicitacaoCriterioJulgamento"] = *c;
    // Two conditions must hold before the key is written: the kind of object admits an execution
    // regime, and EXECUCAO_OBRA maps to a code.
    if (TCodigosLicitacao::NaturezaComRegime(de2020, especie))
        if (auto c = TCodigosLicitacao::CodRegimeExecucao(Texto(*lic, "EXECUCAO_OBRA")))
            j["codRegimeExecucao"] = *c;
    // The flag comes from the same GLOBAL test on DISCR7 that SqlItens uses, so a true value goes
    // with group numbers taken from the items, or 1, and a false one with group 0.
    j["processoPorLote"] = Booleano(*lic, "PROCESSOPORLOTE");
    // PROCESSO "45" and PROCESSO_ANO "2021" give "45/2021". The slash is written even if one of
    // the parts is empty.
    j["numeroProcessoAdministrativo"] = Utf8(Texto(*lic, "PROCESSO") + "/" + Texto(*lic, "PROCESSO_ANO"));
    if (!concurso)
        j["codNaturezaObjeto"] = Inteiro(*lic, "ESPECIETCE");
    j["idDocumentoPDF"] = Utf8(ObterIdPDFLicitacao(numlic, QStringLiteral("7")));
    TipoEnvioEMotivo(j, TipoEnvio, Motivo);
    // The session given in the context takes precedence over the application-wide one. With
    // neither, the unit id goes out as 0.
    TDMColarePrincipal *sessao = Contexto().Sessao ? Contexto().Sessao : DMColarePrincipal;
    j["idUnidadeGestora"] = sessao ? sessao->TokenRepresentacaoSelecionada().IdUnidadeGestora : 0;
    // Before 2020 the free description goes with code 9999 at the top level. From 2020 the same
    // text goes into naturezaDoObjetoDetalhada near the end, under code 999999.
    if (!de2020 && Inteiro(*lic, "ESPECIETCE") == 9999)
        j["descricaoNaturezaObjetoOutros"] = Utf8(Texto(*lic, "JUSTIFCONTRATACAOTCE"));
    j["servicoContinuo"] = false;
    if (concurso)
        j["descricaoPremioOuRemuneracaoConcurso"] = Utf8(Texto(*lic, "DISCR"));

    // Item groups, each with its items.
    TJson lotes = TJson::array();
    // This one result set is walked once to collect the groups and then once more for each group,
    // which is why each loop begins with First().
    auto it = Abrir(SqlItens(), pNumlic);
    // The map serves as an ordered set of number and description; its bool is never read. Its
    // order fixes the order of the groups in the body: by number, then by description.
    std::map<std::pair<qint64, QString>, bool> grupos;
    for (it->First(); !it->Eof(); it->Next())
        grupos[{Inteiro(*it, "NUMEROLOTE"), Texto(*it, "DESCRICAOLOTE")}] = true;
    for (const auto &[grupo, _] : grupos) {
        TJson itens = TJson::array();
        for (it->First(); !it->Eof(); it->Next()) {
            if (Inteiro(*it, "NUMEROLOTE") != grupo.first)
                continue;
            const QString unidade = Texto(*it, "TCEMT_COD").trimmed();
            // An empty optional leaves codUnidadeMedida out of the item.
            const std::optional<int> codUnidade = UnidadeMedida(*it);
            TJson i = TJson::object();
            i["numeroItem"] = Inteiro(*it, "NUMEROITEM");
            i["quantidade"] = Numero(*it, "QUANTIDADE");
            i["descricao"] = Utf8(Texto(*it, "DESCRICAOITEM"));
            // SqlItens turns a null CADPROTCE into '-1', so this test keeps that marker out of the
            // body.
            if (Texto(*it, "CADPROTCE").trimmed() != QLatin1String("-1"))
                i["codigoUnicoMercadoriaOuServico"] = Inteiro(*it, "CADPROTCE");
            if (codUnidade)
                i["codUnidadeMedida"] = *codUnidade;
            i["valorDeReferencia"] = Numero(*it, "VALORDEREFERENCIA");
            i["precoMaximo"] = false;
            i["codOrigemValorReferencia"] = 7;
            // For unit code 16 the item's quantity is sent a second time under this key; other
            // units do not carry it.
            if (unidade == QLatin1String("16"))
                i["quantidadeDesdobraUnidade"] = Numero(*it, "QUANTIDADE");
            itens.push_back(i);
        }
        TJson lote = TJson::object();
        lote["numeroLote"] = grupo.first;
        lote["descricaoLote"] = Utf8(grupo.second);
        lote["item"] = itens;
        lotes.push_back(lote);
    }
    j["lote"] = lotes;

    TJson responsaveis = TJson::array();
    // The FASE pattern picks the persons of this phase; phase 2 runs the same query with "f2%".
    auto r = Abrir(SqlResponsaveis(),
                   {{QStringLiteral("NUMLIC"), numlic}, {QStringLiteral("FASE"), QStringLiteral("f1%")}});
    // The error is recorded but the build continues, and the body then carries an empty
    // responsaveis array. The checks on opinions, committees and publications work the same way.
    if (r->IsEmpty())
        AdicionarErro(
            QStringLiteral("E"), QStringLiteral("Nenhum responsável encontrado para o processo licitatório."),
            QStringLiteral("Processo ") + proclic,
            QStringLiteral("Entre na tela de cadastro de licitação e faça o cadastro do responsável "
                           "(Através do Botão \"FASES\")."));
    for (r->First(); !r->Eof(); r->Next()) {
        TJson o = TJson::object();
        o["codTipoResponsabilidade"] = TCodigosLicitacao::CodResponsabilidadeFase1(Texto(*r, "NOME_FASE"));
        o["numeroCpf"] = Utf8(Texto(*r, "INSMF"));
        responsaveis.push_back(o);
    }
    j["responsaveis"] = responsaveis;

    TJson pareceres = TJson::array();
    auto pa = Abrir(SqlPareceres(), pNumlic);
    if (pa->IsEmpty())
        AdicionarErro(QStringLiteral("E"),
                      QStringLiteral("Não foi informado nenhum parecer para este processo."),
                      QStringLiteral("Processo licitatório ") + proclic,
                      QStringLiteral("Faça o cadastro na tela de cadastro de licitações, através do botão "
                                     "\"FASES\" > Parecer."));
    for (pa->First(); !pa->Eof(); pa->Next()) {
        const TJson o = Parecer(*pa, registro);
        // Parecer must have written this key as a number: reading through [] on a const object
        // does not create a missing key, and get<int>() needs a numeric value.
        const int uf = o["codUfRegistroOrgaoDeClasse"].get<int>();
        // A code below 1 means that no state was found. The error is raised from 2020 on, and the
        // opinion is added to the body in either case.
        if (de2020 && uf < 1)
            AdicionarErro(QStringLiteral("E"), QStringLiteral("UF do fornecedor não informado!"),
                          QStringLiteral("Processo licitatório: ") + proclic +
                              QStringLiteral(", Cód. Fornecedor: ") + Texto(*pa, "CODIF"),
                          QStringLiteral("Faça o ajuste no cadastro de fornecedores (Módulo Compras > "
                                         "Cadastros > Fornecedores > Cadastros de Fornecedores)"));
        pareceres.push_back(o);
    }
    j["parecer"] = pareceres;

    TJson comissoes = TJson::array();
    auto c = Abrir(kSqlComissoes, pNumlic);
    if (c->IsEmpty())
        AdicionarErro(QStringLiteral("E"),
                      QStringLiteral("Nenhuma comissão cadastrada para o processo licitatório"),
                      QStringLiteral("Nenhuma comissão cadastrada para licitação: ") + proclic,
                      QStringLiteral("Informe a comissão no cadastro do processo licitatório."));
    for (c->First(); !c->Eof(); c->Next()) {
        TJson o = TJson::object();
        // Both codes have a default: a TIPO other than PERMANENTE gives 1, and an act other than
        // PORTARIA gives 2, blank values included.
        o["codTipoComissao"] = Igual(Texto(*c, "TIPO").trimmed(), "PERMANENTE") ? 2 : 1;
        o["codTipoAtoNomeacao"] = Igual(Texto(*c, "PORTARIADECRETO").trimmed(), "PORTARIA") ? 1 : 2;
        o["numeroAtoNomeacao"] = Utf8(Texto(*c, "PORTARIA"));
        DataObrigatoria(o, "dataAtoNomeacao", *c, "DATA", registro);
        DataObrigatoria(o, "inicioVigencia", *c, "DT_INI_VIGE", registro);
        // A standing committee may have no end.
        DataOpcional(o, "fimVigencia", *c, "DT_FIM_VIGE");
        TJson membros = TJson::array();
        // The member query runs once per committee, so CODCOMISS has to come from the current row
        // of the outer loop.
        auto m = Abrir(kSqlMembros, {{QStringLiteral("NUMLIC"), numlic},
                                     {QStringLiteral("CODCOMISS"), Inteiro(*c, "CODCOMISS")}});
        for (m->First(); !m->Eof(); m->Next()) {
            TJson mo = TJson::object();
            mo["numeroCpf"] = Utf8(Texto(*m, "CPF"));
            // An unknown CARGO leaves the key out, whereas codNaturezaCargo below is written for
            // each member.
            if (auto a = TCodigosLicitacao::CodAtribuicao(Texto(*m, "CARGO").trimmed()))
                mo["codAtribuicao"] = *a;
            mo["codNaturezaCargo"] = TCodigosLicitacao::CodNaturezaCargo(Texto(*m, "CARGOTP").trimmed());
            membros.push_back(mo);
        }
        o["membro"] = membros;
        comissoes.push_back(o);
    }
    j["comissao"] = comissoes;

    // The allocations, the same under every resource origin.
    auto rec = Abrir(kSqlRecursos, pNumlic);
    // The declaration is demanded before 2020 only. From 2020 an empty result raises no error, and
    // Recursos receives an empty list of allocations.
    if (!de2020 && rec->IsEmpty())
        AdicionarErro(
            QStringLiteral("E"), QStringLiteral("A Declaração de Existência de Recursos não foi informada."),
            QStringLiteral("É obrigatório informar a Declaração de Existência de Recursos para o COLARE."),
            QStringLiteral("Abra o cadastro da licitação no módulo COMPRAS, clique no botão \"Fases > "
                           "Declaração de Existência de Recursos\" e insira a declaração."));
    TJson dotacoes = TJson::array();
    // The allocations are queried once and handed to Recursos together with the origins; with no
    // origin the query is skipped.
    if (!rec->IsEmpty()) {
        // The argument is the SQL expression for the amount, here the item's total VATOMED1, the
        // same column that values a whole proposal in SqlItens.
        auto d = Abrir(SqlDotacoes(QStringLiteral("P.VATOMED1")), pNumlic);
        for (d->First(); !d->Eof(); d->Next()) {
            // The balance on the opening day, as the date's text reaches the database.
            const QDate dia = d->FieldByName(QStringLiteral("DATAE")).AsDate();
            dotacoes.push_back(Dotacao(*d, MomentoLocal(dia, QTime(0, 0))));
        }
    }
    j["recursoOrcamentario"] = Recursos(*rec, dotacoes);

    // Publications: every element carries the first publication document's court file id.
    const QString idPublicacao = ObterIdPDFLicitacao(numlic, QStringLiteral("15"));
    TJson publicacoes = TJson::array();
    auto pub = Abrir(SqlPublicacoes(), pNumlic);
    if (pub->IsEmpty())
        AdicionarErro(QStringLiteral("E"),
                      QStringLiteral("Não foi informada publicação de edital para este processo."),
                      QStringLiteral("Proc. Licitatório ") + proclic,
                      QStringLiteral("Faça o cadastro através do módulo COMPRAS, no cadastro de licitação "
                                     "(Botão \"Fases\" > Publicações) e marque a opção \"Edital\"."));
    for (pub->First(); !pub->Eof(); pub->Next()) {
        TJson p = TJson::object();
        DataObrigatoria(p, "dataPublicacao", *pub, "DTPUB", registro);
        // Code 9999 stands for an outlet outside the table, so just that code sends the outlet's
        // name from NOMPUBL as a description.
        const int veiculo = TCodigosDispensa::CodVeiculoPublicacao(Texto(*pub, "TIPOPUBL"));
        p["codVeiculoPublicacao"] = veiculo;
        if (veiculo == 9999)
            p["descricao"] = Utf8(Texto(*pub, "NOMPUBL"));
        p["idDocumentoPDF"] = Utf8(idPublicacao);
        publicacoes.push_back(p);
    }
    j["publicacao"] = publicacoes;

    if (de2020) {
        // Without rows the editalEAnexos key is left out, unlike the sections above, which go out
        // as empty arrays.
        auto ea = Abrir(SqlEditalAnexos(false), pNumlic);
        if (!ea->IsEmpty())
            j["editalEAnexos"] = EditalEAnexos(*ea);
        const qint64 natureza = Inteiro(*lic, "ESPECIETCE_NRO");
        TJson o = TJson::object();
        o["codNaturezaObjetoDetalhada"] = natureza;
        if (natureza == 999999)
            o["descricaoNaturezaObjetoOutros"] = Utf8(Texto(*lic, "JUSTIFCONTRATACAOTCE"));
        // The explicit array() guarantees a list with one object; braces alone could be taken for
        // the object itself.
        j["naturezaDoObjetoDetalhada"] = TJson::array({o});
    }
    return TColareJson::Escrever(j);
}
