// Monthly files IDE, ORGAO, ISI and UOC: the municipality, the entities with their managers, the
// software supplier, and the budget units with their responsible persons.
#include "generation/writers/MensalComum.h"

#include "foundation/core/FornecedorSoftware.h"
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <QSet>

#include <algorithm>

namespace {

// A column that is null, or with `vazioComoNulo` empty or blank.
bool Nulo(const TField &f, bool vazioComoNulo) {
    // With `vazioComoNulo` false an empty or blank text still counts as a value, so a column
    // holding "  " is filled for one caller and null for another. The null test comes first, so
    // the text is only read from a column that has a value.
    return f.IsNull() || (vazioComoNulo && f.AsString().trimmed().isEmpty());
}

// Street and number of a responsible person: "ENDERECO,NUMERO", both as stored (a leading blank of the
// number stays after the comma; a null number is written 0, an empty one nothing); no street at all
// leaves it empty.
QString Logradouro(TClientDataSet *q, bool vazioComoNulo) {
    const TField end = q->FieldByName(QStringLiteral("ENDERECO"));
    if (Nulo(end, vazioComoNulo))
        return QString();
    const TField numero = q->FieldByName(QStringLiteral("NUMERO"));
    // `vazioComoNulo` changes what a blank number gives: for street "RUA A" and number " ", true
    // gives "RUA A,0" and false gives "RUA A, ". A null number gives "RUA A,0" either way.
    if (Nulo(numero, vazioComoNulo))
        return end.AsString() + QStringLiteral(",0");
    return end.AsString() + u',' + numero.AsString();
}

// Area code and number concatenated: none when either is null.
QString Fone(TClientDataSet *q, bool vazioComoNulo) {
    // Both columns are tested before anything is joined, so an area code without a number, or the
    // reverse, gives an empty field and not half a phone. "11" and "33334444" give "1133334444",
    // which fills the ten positions the callers reserve.
    for (const char *coluna : {"DDDFONE", "FONE"})
        if (Nulo(q->FieldByName(QString::fromLatin1(coluna)), vazioComoNulo))
            return QString();
    return Campo(q, "DDDFONE") + Campo(q, "FONE");
}

} // namespace

// Writes the single record that identifies the municipality and the month. The body is a lambda
// handed to `ExecutaEscritor` together with the file name, and it opens the file, queries, writes
// and closes in that order.
void GeraMensalIDE(TDmArqsBase &g, const QString &mes) {
    const QString nome = QStringLiteral("IDE.TXT");
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        // The returned text goes into the SQL and `p` receives the parameters that text refers to,
        // so the two must reach the same query together.
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        // The left join keeps the municipality's row even when no entity matches, with NOME and
        // TIPO null. FIRST 1 cuts the one row per entity down to one.
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT FIRST 1 C.COD_MUNIC AS CODMUNICIPIO, C.MEXER AS ANOREFERENCIA, "
                           "A.NOME, A.TIPO FROM CADCLI C "
                           "LEFT JOIN TABEMPRESA A ON A.EMPRESA IN (%1) ORDER BY C.DB")
                .arg(ents),
            p);
        TFDQuery *q = g.CdsSql;
        // Runs at most once because of FIRST 1. With CADCLI empty no record is written, yet the
        // file is still closed below.
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODMUNICIPIO"), 4, "codmunicipio")
                .Anexa("N", CodigoTipoEntidadeTCE(Campo(q, "NOME"), q->FieldByName("TIPO").Value()), 2,
                       "TIPOBALANCETE")
                .Anexa("N", Campo(q, "ANOREFERENCIA"), 4, "anoreferencia")
                .Anexa("N", mes, 2, "mes")
                .Anexa("DSBARRA", DateToStr(g.Hoje()), 8, "dtgeracao")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        g.FechaArquivo(0);
    });
}

// Forwards with the option defaults set where `TOpcoesMensalORGAO` is declared, so changing a
// default there changes this overload too.
void GeraMensalORGAO(TDmArqsBase &g, const QString &mes) {
    GeraMensalORGAO(g, mes, TOpcoesMensalORGAO());
}

// Writes one record for each pair of entity and manager, by entity and then by the manager's
// CODIGO. An entity with two matching managers gets two records; one with none still gets a
// record, with the manager's columns empty.
void GeraMensalORGAO(TDmArqsBase &g, const QString &mes, const TOpcoesMensalORGAO &opcoes) {
    const QString nome = QStringLiteral("ORGAO.TXT");
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        // `p` is filled without regard to `opcoes`, while the SQL names :DEPOIS or :FIM depending
        // on the mandate rule chosen below. A parameter added to either form must therefore also
        // be supplied here.
        const QString ents = ParametrosMensal(g, mes, p);
        // A manager (type 1 or 2) whose mandate covers the whole month, or has a day in it.
        const QString mandato = opcoes.MandatoComDiaNoMes
                                    ? QStringLiteral("R.DATA_INICIO < :DEPOIS AND R.DATA_FIM >= :INI")
                                    : QStringLiteral("R.DATA_INICIO <= :INI AND R.DATA_FIM >= :FIM");
        // The manager's conditions stand in the ON clause; moved to WHERE they would drop entities
        // without a manager and the log below would never see them. For March, a mandate from the
        // 10th to the 20th fails the whole-month rule (the 10th is after :INI) but passes the
        // other (it starts before :DEPOIS and ends after :INI). With `SemEntidadesExtintas`, an
        // entity closed in 2023 stays for year 2023 and is gone for 2024.
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT E.CODAUDESP, E.EMPRESA, E.NOME AS DESCORGAO, E.TIPO, E.CGC, R.CPF, R.NOME AS "
                "NOMEGESTOR, "
                "R.CARGO, R.ENDERECO, R.NUMERO, R.BAIRRO, R.MUNICIPIO, R.ESTADO, R.CEP, R.DDDFONE, R.FONE, "
                "R.EMAIL, R.DATA_INICIO AS DTINICIO, R.DATA_FIM AS DTFIM "
                "FROM TABEMPRESA E LEFT JOIN RESPONSAVEIS R ON R.EMPRESA = E.EMPRESA AND R.DB = E.DB "
                "AND SUBSTRING(R.TIPO_RESP FROM 1 FOR 1) IN ('1', '2') AND %2 "
                "AND EXTRACT(YEAR FROM R.DATA_INICIO) <= :ANO AND EXTRACT(YEAR FROM R.DATA_FIM) >= :ANO "
                "WHERE E.EMPRESA IN (%1)%3 ORDER BY E.EMPRESA, R.CODIGO")
                .arg(ents, mandato,
                     opcoes.SemEntidadesExtintas
                         ? QStringLiteral(" AND (E.DATA_EXT IS NULL OR EXTRACT(YEAR FROM E.DATA_EXT) >= :ANO)")
                         : QString()),
            p);
        TFDQuery *q = g.CdsSql;
        // `q` is `g.CdsSql` itself, so nothing called inside this loop may reopen or move that
        // dataset.
        for (q->First(); !q->Eof(); q->Next()) {
            QString tipo = CodigoTipoEntidadeTCE(Campo(q, "DESCORGAO"), q->FieldByName("TIPO").Value());
            // The fallback needs both an empty mapped code and the option; a code found by name
            // and type is kept as it is.
            if (tipo.isEmpty() && opcoes.TipoSemMapaPelaUnidade)
                tipo = TipoPrimeiraUnidadeEmUso(g, q->FieldByName("EMPRESA").Value(), opcoes.AcoesPlano);
            // Covers a missing manager as well as a manager stored with a blank CPF. The problem
            // is only logged: the record is still written, with the CPF field empty.
            if (Campo(q, "CPF").trimmed().isEmpty())
                g.GravaLog(
                    QStringLiteral("M.ORGAO.0001"), QStringLiteral("Gestor do Orgão inválido"),
                    QStringLiteral("E"), g.Arq, opcoes.ProblemaSemGestor,
                    QStringLiteral("Entre no Devuve Vezudiv ARO, clique no botão configurações e Informe os "
                                   "devidos responsáveis"),
                    g.Seq);
            // The two dates are the first and last day of the month, not the manager's mandate,
            // although the query also returns DTINICIO and DTFIM. Fields are told apart by
            // position, so the order of these calls is the layout.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODAUDESP"), 2, "CodOrgao")
                .Anexa("N", Campo(q, "CPF"), 11, "cpfgestor")
                .Anexa("S", TextoPrimeiroDia(g, mes), 8)
                .Anexa("S", TextoUltimoDia(g, mes), 8)
                .Anexa("S", Campo(q, "DESCORGAO"), 50)
                .Anexa("N", tipo, 2, "TipoOrgao")
                .Anexa("N", Campo(q, "CGC"), 14, "CNPJOrgao")
                .Anexa("S", Campo(q, "NOMEGESTOR"), 50)
                .Anexa("S", Campo(q, "CARGO"), 50)
                .Anexa("S", Logradouro(q, opcoes.VaziosComoNulos), 50)
                .Anexa("S", Campo(q, "BAIRRO"), 20)
                .Anexa("S", Campo(q, "MUNICIPIO"), 20)
                .Anexa("S", Campo(q, "ESTADO"), 2)
                .Anexa("N", Campo(q, "CEP"), 8, "CEPLograGestor")
                .Anexa("N", Fone(q, opcoes.VaziosComoNulos), 10, "FoneGestor")
                .Anexa("S", Campo(q, "EMAIL"), 100)
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        }
        g.FechaArquivo(405);
    });
}

// Reports the version of the running executable; the other overload takes the version text from
// its caller.
void GeraMensalISI(TDmArqsBase &g, const QString &mes) {
    GeraMensalISI(g, mes, VersaoExecutavel());
}

// Writes one record whatever the query finds: supplier fields first, then the transparency portal
// link of the lowest-numbered entity.
void GeraMensalISI(TDmArqsBase &g, const QString &mes, const QString &versao) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("ISI"), mes);
    ExecutaEscritor(g, nome, [&] {
        const TFornecedorSoftware f = TFornecedorSoftware::Carregar();
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        // straight into the main dataset: the file bar is not sized for one record
        AbreDetalhe(g.CdsSql,
                    QStringLiteral("SELECT FIRST 1 LINK_PORTALTRANSP FROM TABEMPRESA WHERE EMPRESA IN (%1) "
                                   "ORDER BY EMPRESA")
                        .arg(ents),
                    p);
        // The empty check keeps the field from being read when no entity matched; the link is then
        // empty and takes the same path as a blank one.
        const QString link = g.CdsSql->IsEmpty() ? QString() : Campo(g.CdsSql, "LINK_PORTALTRANSP");
        // Trimming serves the test alone. A link of blanks is logged, and the record below still
        // receives the text as stored.
        if (link.trimmed().isEmpty())
            g.GravaLog(QStringLiteral("M.ISI.0001"), QStringLiteral("Link Portal Transparência inválido"),
                       QStringLiteral("E"), g.Arq,
                       QStringLiteral("Campo \"Link Portal Transparência\" não pode ser vazio"),
                       QStringLiteral(
                           "Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 13 - Entidades Contábeis"),
                       g.Seq);
        // The record needs a name because `AnexaFornecedorISI` appends the supplier's fields to it
        // before the chain goes on with the remaining ones.
        TRegistroFixo r(g);
        AnexaFornecedorISI(r, f, f.RazaoSocial, versao)
            .Anexa("N", "1", 1)
            .Anexa("S", link, 100)
            .Anexa("N", "1", 1)
            .Anexa("N", "1", 1)
            .Anexa("N", "1", 1)
            .Anexa("N", QString::number(g.Seq), 6, "sequencial")
            .Grava();
        g.FechaArquivo(630);
    });
}

namespace {

// The persons of a unit's entity whose type is one of `tipos`, as a typed predicate.
void FiltraResponsaveis(TFDQuery *resp, const QString &codOrgao, const QStringList &tipos) {
    // Captured by value because the dataset keeps the predicate after this function returns, while
    // callers pass temporary lists such as {"4"}; references would dangle. A row the left join
    // returned without a person has no type from those lists, so it is never selected.
    resp->SetFilterPredicate([codOrgao, tipos](TClientDataSet &d) {
        return d.FieldByName(QStringLiteral("CODORGAO")).AsString() == codOrgao &&
               tipos.contains(d.FieldByName(QStringLiteral("TIPORESP")).AsString());
    });
    // `First` must follow the filter: the previous pass left the cursor at the end, and this puts
    // it on the first matching row. The callers' loops rely on that and start straight with `Eof`.
    resp->SetFiltered(true);
    resp->First();
}

} // namespace

void GeraMensalUOC(TDmArqsBase &g, const QString &mes) {
    GeraMensalUOC(g, mes, TOpcoesUOC());
}

// Collects the distinct units in memory, then writes for each a record 10 followed by its persons
// in records 11, 12, 13 and 14. Units come from `g.CdsSql` and persons from `g.CdsSql2`, so both
// stay open at once. Persons are matched by organ alone and so repeat under every unit of it:
// three units and two managers give three records 10 and six records 11.
void GeraMensalUOC(TDmArqsBase &g, const QString &mes, const TOpcoesUOC &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("UOC"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // Shared by every branch of the UNION, which needs the same columns in the same order.
        // TIPO and CODTCE are not written but take part in the row comparison, so one unit can
        // still come back more than once.
        const QString colunas = QStringLiteral(
            "SELECT DISTINCT C.CODAUDESP AS CODORGAO, B.CODAUDESP AS CODUNIDADE, B.NOME AS DESCRICAO, "
            "C.NOME AS NOMEENTIDADE, C.TIPO, B.CODTCE ");
        // A separate map, since the units query names no month parameter and needs the entity list
        // alone.
        QVariantMap pu;
        const QString entsU = g.ListaEntidadesSql(pu, QStringLiteral("ENT"));
        // Each branch before the last carries its own UNION, so leaving out the optional one still
        // gives valid SQL. The outer parentheses make `arg` replace %1 in all branches, not just
        // in the last literal. COALESCE keeps rows with a null BALCO, which NOT STARTING WITH
        // alone would discard. ORDER BY 1, 2, 3 puts rows of one organ, unit and name side by
        // side, which the group counter below depends on.
        AbreConsultaParams(
            g,
            (colunas +
             QStringLiteral("FROM DESDIS X JOIN TABUNIDADE B ON B.CODLO = X.CODLO "
                            "JOIN TABEMPRESA C ON C.EMPRESA = X.EMPRESA "
                            "WHERE X.EXTRA = 'N' AND X.EMPRESA IN (%1) UNION ") +
             colunas +
             QStringLiteral("FROM RECDIS X JOIN TABUNIDADE B ON B.CODLO = X.CODLOREC "
                            "JOIN TABEMPRESA C ON C.EMPRESA = X.EMPRESA "
                            "WHERE X.EXTRA = 'N' AND X.EMPRESA IN (%1) UNION ") +
             // the former units of the remainders' commitments
             (opcoes.UnidadesAnterioresDosRestos
                  ? colunas + QStringLiteral("FROM DESPES D JOIN DESDIS X ON X.FICHA = D.FICHA AND X.DB = D.DB "
                                             "JOIN TABUNIDADE B ON B.CODLO = D.CODLO_ANT "
                                             "JOIN TABEMPRESA C ON C.EMPRESA = X.EMPRESA "
                                             "WHERE X.BALCO STARTING WITH '3211' AND X.EMPRESA IN (%1) UNION ")
                  : QString()) +
             colunas +
             QStringLiteral("FROM EXTRA X JOIN TABUNIDADE B ON B.CODLO = X.CODLO_EX "
                            "JOIN TABEMPRESA C ON C.EMPRESA = X.EMPRESA "
                            "WHERE COALESCE(X.BALCO, '') NOT STARTING WITH '3211' AND COALESCE(X.BALCO, '') "
                            "NOT STARTING WITH '3237' "
                            "AND X.EMPRESA IN (%1) ORDER BY 1, 2, 3"))
                .arg(entsU),
            pu);
        // Responsible persons whose mandate reaches into the month (dates compared as dates, so a
        // mandate that began in an earlier year still counts).
        TFDQuery *resp = g.CdsSql2;
        // Declared ahead of the first filter and alive until the lambda ends, by return or by
        // exception. The dataset belongs to `g`, and a filter left on it would hide rows from its
        // next user.
        const TLimpaFiltro limpa(resp);
        // Only the first character of TIPO_RESP is returned, and the filters compare against that
        // single character. The order by B.CODIGO is what decides the order of persons within each
        // pass.
        AbreDetalhe(
            resp,
            QStringLiteral(
                "SELECT A.CODAUDESP AS CODORGAO, SUBSTRING(B.TIPO_RESP FROM 1 FOR 1) AS TIPORESP, B.CPF, "
                "B.DATA_INICIO AS DTINICIO, B.DATA_FIM AS DTFIM, A.CGC AS CNPJORGAO, B.NOME, B.CARGO, "
                "B.ENDERECO, B.NUMERO, B.BAIRRO, B.MUNICIPIO, B.ESTADO, B.CEP, B.DDDFONE, B.FONE, B.EMAIL, "
                "B.CRC, B.UF_CRC, B.OAB, B.UFOAB, B.PROVIMENTO, B.CNPJ_EMPRESA_TERC, "
                "B.RAZAO_EMPRESA_TERC, B.ESCOLARIDADE "
                "FROM TABEMPRESA A LEFT JOIN RESPONSAVEIS B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                "AND B.DATA_INICIO < :DEPOIS AND B.DATA_FIM >= :INI "
                "WHERE A.EMPRESA IN (%1) ORDER BY A.EMPRESA, B.CODIGO")
                .arg(ents),
            p);
        // Every person's record carries these month bounds, not the dates of the mandate.
        const QString ini = TextoPrimeiroDia(g, mes), fim = TextoUltimoDia(g, mes);
        TFDQuery *q = g.CdsSql;
        // a unit is what its record writes: rows alike in organ, unit, name and consolidation are one
        struct TUnidade {
            // `numConsolidacao` is empty for a unit that is not consolidated.
            QString codOrgao, codUnidade, descricao, numConsolidacao;
            int grupo; // rows of one organ, unit and name share it, in the order the query gives them
        };
        QList<TUnidade> unidades;
        QSet<QString> escritas;
        QString anterior;
        int grupo = 0;
        // All rows are read before anything is written, because dropping repeats and ordering by
        // consolidation number need the complete list.
        for (q->First(); !q->Eof(); q->Next()) {
            const QString codOrgao = Campo(q, "CODORGAO"), codUnidade = Campo(q, "CODUNIDADE");
            // a unit without court code has no code to add 50 to: it is never consolidated
            const bool consolida =
                !q->FieldByName("CODUNIDADE").IsNull() &&
                CodigoTipoEntidadeTCE(Campo(q, "NOMEENTIDADE"), q->FieldByName("TIPO").Value()) == u"01" &&
                Campo(q, "CODTCE").trimmed().toInt() == 4;
            // Unit "03" becomes "53". Codes up to 49 keep the result within the two positions of
            // the field.
            const QString numConsolidacao = consolida ? QString::number(codUnidade.toInt() + 50) : QString();
            // The separator keeps neighbouring values apart: without it organ "1" with unit "23"
            // and organ "12" with unit "3" would begin with the same text.
            const QString unidade = QStringList{codOrgao, codUnidade, Campo(q, "DESCRICAO")}.join(QChar(u'\x1f'));
            const QString chave = unidade + QChar(u'\x1f') + numConsolidacao;
            // Two rows that differ only in CODTCE, say 1 and 2, both have an empty consolidation
            // number, hence the same key, and give one record.
            if (escritas.contains(chave))
                continue;
            escritas.insert(chave);
            // `anterior` starts empty while `unidade` always holds two separators, so the first
            // row opens group 1. Comparing with the previous row alone is enough because the query
            // returns equal units side by side.
            if (unidade != anterior)
                ++grupo;
            anterior = unidade;
            // The values fill `TUnidade` by position, so they must follow the order of its
            // members.
            unidades.append({codOrgao, codUnidade, Campo(q, "DESCRICAO"), numConsolidacao, grupo});
        }
        // the distinct units come sorted by organ, unit, name and then consolidation number
        std::stable_sort(unidades.begin(), unidades.end(), [](const TUnidade &a, const TUnidade &b) {
            // Comparing group numbers keeps the database's own ordering of names, which a text
            // comparison here might not reproduce.
            if (a.grupo != b.grupo)
                return a.grupo < b.grupo;
            // An empty number converts to 0, so the plain record of a unit precedes its
            // consolidated one: "" before "53".
            return a.numConsolidacao.toInt() < b.numConsolidacao.toInt();
        });
        for (const TUnidade &u : unidades) {
            const QString &codOrgao = u.codOrgao, &codUnidade = u.codUnidade;
            // The blank filler brings the fields before the sequence to 2+2+2+50+2+326 = 384
            // positions. The person records below add up to the same 384, so a width changed in
            // one must be made up within that record.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", codOrgao, 2, "CODORGAO")
                .Anexa("N", codUnidade, 2, "CODUNIDADE")
                .Anexa("S", u.descricao, 50)
                .Anexa("N", u.numConsolidacao, 2, "NUMCONSOLIDACAO")
                .Anexa("S", QString(), 326)
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
            // Opens every person record with 17 positions. Organ and unit come from the unit being
            // written, the CPF from the row `resp` is on at the moment of the call, so these
            // helpers belong inside the filtered loops.
            auto inicio = [&](const char *tipo) {
                return Junta({g.FormataCampo("N", QLatin1String(tipo), 2),
                              g.FormataCampo("N", codOrgao, 2, "CodOrgao"),
                              g.FormataCampo("N", codUnidade, 2, "CODUNIDADE"),
                              g.FormataCampo("N", Campo(resp, "CPF"), 11, "cpfgestor")});
            };
            // Takes 110 positions plus the width of the e-mail: 190 with the 80 that the callers
            // pass.
            auto endereco = [&](int email) {
                return Junta({g.FormataCampo("S", Logradouro(resp, opcoes.VaziosComoNulos), 50),
                              g.FormataCampo("S", Campo(resp, "BAIRRO"), 20),
                              g.FormataCampo("S", Campo(resp, "MUNICIPIO"), 20),
                              g.FormataCampo("S", Campo(resp, "ESTADO"), 2),
                              g.FormataCampo("N", Campo(resp, "CEP"), 8, "CEPLograGestor"),
                              g.FormataCampo("N", Fone(resp, opcoes.VaziosComoNulos), 10, "FoneGestor"),
                              g.FormataCampo("S", Campo(resp, "EMAIL"), email)});
            };
            // Adds 96 positions (2+14+80), used by records 12 and 14.
            auto terceiro = [&]() {
                return Junta({g.FormataCampo("N", Campo(resp, "PROVIMENTO"), 2, "provimento"),
                              g.FormataCampo("N", Campo(resp, "CNPJ_EMPRESA_TERC"), 14, "cnpj_empresa_terc"),
                              g.FormataCampo("S", Campo(resp, "RAZAO_EMPRESA_TERC"), 80)});
            };
            auto escolaridade = [&]() {
                return g.FormataCampo("N", Campo(resp, "ESCOLARIDADE"), 2, "escolaridade");
            };

            // Two passes put every person of type 3 after those of types 1 and 2, whatever their
            // CODIGO; within the first pass types 1 and 2 stay mixed in CODIGO order.
            for (const QStringList &tipos : {QStringList{"1", "2"}, QStringList{"3"}}) {
                // A unit whose organ has nobody of these types simply gets no record 11, without a
                // log entry. Widths: 17+8+1+8+50+50+190+2+58 = 384.
                for (FiltraResponsaveis(resp, codOrgao, tipos); !resp->Eof(); resp->Next())
                    TRegistroFixo(g)
                        .Anexa(inicio("11"))
                        .Anexa("S", ini, 8)
                        .Anexa("N", Campo(resp, "TIPORESP"), 1, "TipoResp")
                        .Anexa("S", fim, 8)
                        .Anexa("S", Campo(resp, "NOME"), 50)
                        .Anexa("S", Campo(resp, "CARGO"), 50)
                        .Anexa(endereco(80))
                        .Anexa(escolaridade())
                        .Anexa("S", QString(), 58)
                        .Anexa(CampoSequencia(g))
                        .Grava();
            }
            // Needs no filler, as its fields already reach 17+8+8+50+11+2+96+190+2 = 384.
            for (FiltraResponsaveis(resp, codOrgao, {"4"}); !resp->Eof(); resp->Next())
                TRegistroFixo(g)
                    .Anexa(inicio("12"))
                    .Anexa("S", ini, 8)
                    .Anexa("S", fim, 8)
                    .Anexa("S", Campo(resp, "NOME"), 50)
                    .Anexa("S", Campo(resp, "CRC"), 11)
                    .Anexa("S", Campo(resp, "UF_CRC"), 2)
                    .Anexa(terceiro())
                    .Anexa(endereco(80))
                    .Anexa(escolaridade())
                    .Anexa(CampoSequencia(g))
                    .Grava();
            // The content stops at 275 positions, and the filler of 109 completes the 384.
            for (FiltraResponsaveis(resp, codOrgao, {"5"}); !resp->Eof(); resp->Next())
                TRegistroFixo(g)
                    .Anexa(inicio("13"))
                    .Anexa("S", ini, 8)
                    .Anexa("S", fim, 8)
                    .Anexa("S", Campo(resp, "NOME"), 50)
                    .Anexa(endereco(80))
                    .Anexa(escolaridade())
                    .Anexa("S", QString(), 109)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            // Unlike the other person records this one has no schooling field; its fields add up
            // to 379 and the filler of 5 completes the 384.
            for (FiltraResponsaveis(resp, codOrgao, {"6"}); !resp->Eof(); resp->Next()) {
                const QString oab = Campo(resp, "OAB").trimmed();
                // The second test catches numbers that are filled in but worthless, such as "0" or
                // "000". This is a warning, type "A": the record below is written all the same.
                if (oab.isEmpty() || StrToIntDef(SomenteNumeros(oab), 0) == 0)
                    g.GravaLog(QStringLiteral("Advertência"),
                               QStringLiteral("Número OAB do responsável do setor jurídico com preenchimento "
                                              "obrigatório."),
                               QStringLiteral("A"), g.Arq,
                               QStringLiteral(
                                   "O número da OBA do responsável do setor jurídico não pode ser vazio ou "
                                   "\"0\"."),
                               QStringLiteral(
                                   "Entre em \"Configurações > Aba \"Responsáveis\" \" no módulo do gerador "
                                   "e altere o cadastro do responsável do setor jurídico, informando um "
                                   "número OAB válido."),
                               g.Seq);
                // The OAB goes out trimmed but otherwise as stored; the digits extracted above
                // serve the check alone.
                TRegistroFixo(g)
                    .Anexa(inicio("14"))
                    .Anexa("S", ini, 8)
                    .Anexa("S", fim, 8)
                    .Anexa("S", Campo(resp, "NOME"), 50)
                    .Anexa("N", oab, 8, "oab")
                    .Anexa("S", Campo(resp, "UFOAB"), 2)
                    .Anexa(terceiro())
                    .Anexa(endereco(80))
                    .Anexa("S", QString(), 5)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            }
        }
        g.FechaArquivo(382);
    });
}
