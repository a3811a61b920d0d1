// Monthly files COB and EOC: the public works that received commitments in the month, and the link of
// each commitment of the month to its work.
#include "generation/writers/MensalComum.h"

#include "foundation/db/FSQuery.h"
#include "foundation/utils/Rotinas.h"

namespace {

// (TOpcoesCOB::EmpenhosDaEntidadeDaObra) The commitment DP on sheet D is one of the work A's entity, on a
// registered unit C; or the month has none of that entity naming the work, and the work is written under
// its own unit.
const QString kSoEmpenhosDaEntidadeDaObra = QStringLiteral(
    " AND ((D.EMPRESA = A.EMPRESA AND C.CODLO IS NOT NULL) OR (D.EMPRESA <> A.EMPRESA AND NOT EXISTS "
    "(SELECT 1 FROM DESPES X JOIN DESDIS Y ON Y.FICHA = X.FICHA AND Y.DB = X.DB WHERE X.CODOBRA = A.NUMERO "
    "AND X.DB = A.DB AND Y.EMPRESA = A.EMPRESA AND EXTRACT(YEAR FROM X.DATAE) = :ANO AND EXTRACT(MONTH FROM "
    "X.DATAE) = :MES)))");

} // namespace

void GeraMensalCOB(TDmArqsBase &g, const QString &mes) {
    GeraMensalCOB(g, mes, TOpcoesCOB());
}

// A single query returns everything a record needs, and each row becomes one record "10". The
// checks on a row only add log entries: a work with a blank description or no inspector is still
// written. The options change the joins and conditions but not the column names, so the loop reads
// both forms of the query alike.
void GeraMensalCOB(TDmArqsBase &g, const QString &mes, const TOpcoesCOB &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("COB"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        // `ents` becomes part of the statement's text, as the IN list of entities, while `p` is
        // filled here and handed over when the query opens, to bind the named parameters such as
        // :ANO, :MES and :FIM.
        const QString ents = ParametrosMensal(g, mes, p);
        // The inspector of the first inspection still running at the month's last day, both of the work's
        // own database.
        const QString fiscal = QStringLiteral(
            "(SELECT FIRST 1 Y.%1 FROM CADOBRAFISCAL Z JOIN CADFISCAL Y ON Y.CODIGO = Z.NUMFISCAL AND "
            "Y.DB = Z.DB WHERE Z.NUMOBRA = A.%2 AND Z.DB = A.DB AND Z.DTFIM >= :FIM ORDER BY Z.NUMFISCAL)")
            .arg(QStringLiteral("%1"),
                 opcoes.FiscalPeloNumero ? QStringLiteral("NUMERO") : QStringLiteral("SEQUENCIAL"));
        // The distinct rows come sorted by their columns, organ and unit first; where each work is one row
        // of its register the works come by number, year and unit.
        // %1: DISTINCT or nothing, %2: the unit's court code, %3: the tables after the work and its entity,
        // %4: the conditions after the entities'
        const QString colunas = QStringLiteral(
            "SELECT %1B.CODAUDESP AS CODORGAO, %2 AS CODUNIDADE, "
            "A.NUMERO AS CODOBRA, A.ANO AS ANOOBRA, A.DESCRICAO AS ESPECIFICACAO, A.LAT_INICIAL AS LATITUDE, "
            "A.LONG_INICIAL AS LONGITUDE, A.UNIDADE, A.QUANT, A.LOCALIZACAO, A.BAIRRO, "
            "%5 AS NOMEFISCALOBRA, %6 AS CPFFISCALOBRA "
            "FROM CADOBRA A JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA %3"
            "WHERE A.EMPRESA IN (%7) AND %4 ORDER BY ") +
            (opcoes.ContratoOuEmpenhoDoMes ? QStringLiteral("3, 4, 2")
                                 : QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"));
        // This call fills only %1 to %4: QString::arg with several strings replaces the
        // lowest-numbered placeholders in one pass and leaves %5, %6 and %7 for the call that
        // opens the query. A percent sign followed by a digit inside a fragment would be taken for
        // a placeholder there. In the second form DISTINCT folds the commitments of a work
        // together: three commitments under one unit give one row, while commitments under two
        // units with different court codes give two.
        const QString sql =
            opcoes.ContratoOuEmpenhoDoMes
                // one row per work: a contract on it signed in the month, or a commitment on it of the month,
                // in the work's database
                ? colunas.arg(QString(), QStringLiteral("C.CODAUDESP"),
                              QStringLiteral("JOIN TABUNIDADE C ON C.CODLO = A.CODLO "),
                              QStringLiteral(
                                  "(EXISTS (SELECT 1 FROM CONTRATOS_OBRA Z JOIN CONTRATOS Y ON Y.CODIGO = "
                                  "Z.CONTRATO AND Y.DB = Z.DB WHERE Z.CODOBRA = A.SEQUENCIAL AND Z.DB = A.DB AND "
                                  "EXTRACT(YEAR FROM Y.DTASSI) = :ANO AND EXTRACT(MONTH FROM Y.DTASSI) = :MES) OR "
                                  "EXISTS (SELECT 1 FROM DESPES DP WHERE DP.CODOBRA = A.NUMERO AND DP.DB = A.DB "
                                  "AND EXTRACT(YEAR FROM DP.DATAE) = :ANO AND EXTRACT(MONTH FROM DP.DATAE) = "
                                  ":MES))"))
                : colunas.arg(QStringLiteral("DISTINCT "), QStringLiteral("COALESCE(C.CODAUDESP, CD.CODAUDESP)"),
                              // the commitments matched on their database number as a value: on the bare
                              // column the engine walks every sheet and its commitments once per work
                              QStringLiteral("JOIN DESPES DP ON DP.CODOBRA = A.NUMERO AND DP.DB + 0 = A.DB "
                                             "JOIN DESDIS D ON D.FICHA = DP.FICHA AND D.DB = DP.DB ") +
                                  (opcoes.EmpenhosDaEntidadeDaObra
                                       ? QStringLiteral("LEFT JOIN TABUNIDADE C ON C.CODLO = D.CODLO AND D.EMPRESA = "
                                                        "A.EMPRESA ")
                                       : QStringLiteral("JOIN TABUNIDADE C ON C.CODLO = D.CODLO ")) +
                                  QStringLiteral("JOIN TABUNIDADE CD ON CD.CODLO = A.CODLO "),
                              QStringLiteral("EXTRACT(YEAR FROM DP.DATAE) = :ANO AND EXTRACT(MONTH FROM "
                                             "DP.DATAE) = :MES") +
                                  (opcoes.EmpenhosDaEntidadeDaObra ? kSoEmpenhosDaEntidadeDaObra : QString()));
        // The inspector's lookup was kept with its own %1, so it can be used twice here, once for
        // NOME and once for CPF. Both copies have the same conditions and order, which is what
        // makes the name and the CPF belong to the same inspector.
        AbreConsultaParams(
            g, QString(sql).arg(fiscal.arg(QStringLiteral("NOME")), fiscal.arg(QStringLiteral("CPF")), ents), p);
        // Two-character codes, compared with the start of the stored unit of measure, so a code
        // kept without its leading zero does not match.
        static const QStringList kUnidades{"01", "02", "11", "12", "21", "22", "23", "31",
                                           "32", "41", "42", "51", "52", "53", "54"};
        // The query was opened through `g`, and its rows are read from this shared query object.
        // Nothing inside the loop may reopen it, or the position in the list of works is lost.
        TFDQuery *q = g.CdsSql;
        // A month without works skips the loop, and the file is still closed in the usual way.
        for (q->First(); !q->Eof(); q->Next()) {
            // Built anew for each row because it names the work to be corrected: number 12 of year
            // 2018 ends in "(CodObra: 12/2018)".
            const QString solucao =
                QStringLiteral("Entre no Vazadu Zorodi > Menu Cadastros Auxiliares > 15 - "
                               "Cadastro de Obras e informe (CodObra: ") +
                Campo(q, "CODOBRA") + u'/' + Campo(q, "ANOOBRA") + u')';
            // Logs an error when the named column of the current row is blank, and otherwise does
            // nothing. The description and the problem are converted from UTF-8 because they hold
            // accented letters, which a Latin-1 conversion would garble; the code is plain ASCII.
            // It captures by reference, so it sees this row's `solucao`.
            auto verifica = [&](const char *campo, const char *codigo, const char *descricao,
                                const char *problema) {
                if (TextoEmBranco(Campo(q, campo)))
                    g.GravaLog(QLatin1String(codigo), QString::fromUtf8(descricao), QStringLiteral("E"),
                               g.Arq, QString::fromUtf8(problema), solucao, g.Seq);
            };
            verifica("ESPECIFICACAO", "M.COB.0001", "Campo Descrição da Obra Inválido",
                     "Campo \"Descrição da Obra\" não pode ser vazio");
            verifica("LATITUDE", "M.COB.0002", "Campo Latitude da Obra Inválido",
                     "Campo \"Latitude da Obra\" não pode ser vazio");
            verifica("LONGITUDE", "M.COB.0003", "Campo Longitude da Obra Inválido", "");
            // Kept in a variable because the checks and the record both use it. The stored text
            // may carry a description after the code: "21 - abc" is tested as "21" and written as
            // "21".
            const QString unidade = Campo(q, "UNIDADE");
            // Blank and unknown are separate errors, so a row gets M.COB.0004 or M.COB.0005 but
            // not both. Inside this branch the column is already known to be blank, so `verifica`
            // is sure to log.
            if (TextoEmBranco(unidade))
                verifica("UNIDADE", "M.COB.0004", "Campo Unidade de Medida da Obra Inválido",
                         "Campo \"Unidade de Medida da Obra\" não pode ser vazio");
            else if (!kUnidades.contains(unidade.left(2).trimmed()))
                g.GravaLog(
                    QStringLiteral("M.COB.0005"), QStringLiteral("Campo Unidade de Medida da Obra Inválido"),
                    QStringLiteral("E"), g.Arq,
                    QStringLiteral("Campo \"Unidade de Medida da Obra\" com informação inválida (Valores "
                                   "Aceitos: 01,11,12,21,22,23,31,32,41,42,51,52,53,54)"),
                    solucao, g.Seq);
            verifica("QUANT", "M.COB.0006", "Campo Quantidade da Unidade de Medida da Obra Inválido",
                     "Campo \"Quantidade da Unidade de Medida da Obra\" não pode ser vazio");
            verifica("LOCALIZACAO", "M.COB.0007", "Campo Localização da Obra Inválido",
                     "Campo \"Localização da Obra\" não pode ser vazio");
            verifica("BAIRRO", "M.COB.0008", "Campo Bairro da Obra Inválido",
                     "Campo \"Bairro da Obra\" não pode ser vazio");
            // When no inspection of the work ends on or after :FIM, the lookups give null for the
            // name and the CPF alike. An inspection without an end date does not count as running,
            // since comparing a null date is not true in SQL.
            verifica("NOMEFISCALOBRA", "M.COB.0009", "Nome do Fiscal Obra Inválido",
                     "Campo \"Nome do Fiscal da Obra\" não pode ser vazio");
            verifica("CPFFISCALOBRA", "M.COB.0010", "CPF do Fiscal Obra Inválido",
                     "Campo \"CPF do Fiscal da Obra\" não pode ser vazio");
            // the unit of measure is written by its two-digit code, the text after it is its description
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CodOrgao")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "CodUnidade")
                .Anexa("N", Campo(q, "CODOBRA"), 4, "CodObra")
                .Anexa("N", Campo(q, "ANOOBRA"), 4, "AnoObra")
                .Anexa("S", Campo(q, "ESPECIFICACAO"), 100)
                .Anexa("N", Campo(q, "LATITUDE"), 8, "Latitude")
                .Anexa("N", Campo(q, "LONGITUDE"), 8, "Longitude")
                .Anexa("N", unidade.left(2), 2, "unidade")
                .Anexa("N", Campo(q, "QUANT"), 5, "quant")
                .Anexa("S", Campo(q, "LOCALIZACAO"), 100)
                .Anexa("S", Campo(q, "BAIRRO"), 20)
                .Anexa("S", Campo(q, "NOMEFISCALOBRA"), 50)
                .Anexa("N", SomenteNumeros(Campo(q, "CPFFISCALOBRA")), 11, "CPFFiscalObra")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        }
        // The field widths above add up to 324, and 316 is that total less the two-digit record
        // type and the six-digit sequence number. A changed field width has to be carried into
        // this number.
        g.FechaArquivo(316);
    });
}

namespace {

// Closes the writer's queries however it ends (normally, by an error or by a cancellation).
struct TFechaConsultas {
    // Borrowed pointers: the queries belong to the function that creates this object and must
    // outlive it.
    IFSQuery *a, *b, *c;
    // All three are closed without asking which were opened. The third stays unopened when
    // contracts are not requested.
    ~TFechaConsultas() {
        a->Close();
        b->Close();
        c->Close();
    }
};

} // namespace

void GeraMensalEOC(TDmArqsBase &g, const QString &mes) {
    GeraMensalEOC(g, mes, TOpcoesEOC());
}

// Three queries share one set of columns: the first lists the commitments, the second their works,
// the third their contracts. For each commitment the writer puts out a record "10", then a "11"
// per work row and a "12" per contract row, narrowing the two detail queries to its PKEMP instead
// of querying the database again.
void GeraMensalEOC(TDmArqsBase &g, const QString &mes, const TOpcoesEOC &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("EOC"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // Separate query objects, because the list of commitments must keep its place while the
        // other two are filtered and walked for each one.
        auto q1 = TFSQueryFactory::Query(g.Conexao());
        auto q2 = TFSQueryFactory::Query(g.Conexao());
        auto q3 = TFSQueryFactory::Query(g.Conexao());
        // Declared after the queries, so it is destroyed before them and its pointers are still
        // valid when it closes them.
        const TFechaConsultas fecha{q1.get(), q2.get(), q3.get()};
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // Changes three things in the shared statement: the element comes from the commitment's
        // own parts alone, the commitment type must be one of four, and the test on REFORCO is
        // dropped.
        const bool orc = opcoes.Orcamentarios2018;
        // The expense element joined from its five columns. It is the only source under `orc`;
        // otherwise it is the fallback when CATEC_ANT2 is null. A stored "3.3.90.30.01" loses its
        // dots and becomes "33903001". With `ElementoAnteriorSoPreenchido` a blank CATEC_ANT2
        // counts as null too, so it cannot hide the five columns.
        const QString partes =
            QStringLiteral("EMP.CATEGORIA || EMP.GRUPO || EMP.MODALIDADE || EMP.ELEMENTO || EMP.DESDOBRO");
        // Template of all three queries: %1 takes further columns, %2 further joins, %3 the
        // entities and %4 closing conditions. The inner arg call for the element works on its own
        // literal before the pieces are joined, so it does not touch these four. PKEMP must remain
        // the first column, because the queries sort by position 1.
        const QString comum =
            QStringLiteral("EMP.PKEMP, FIC.PROGRAMA AS CODPROGRAMA, ENT.CODAUDESP AS CODORGAO, UNO.CODAUDESP "
                           "AS CODUNIDADE, FIC.FUNCAO AS CODFUNCAO, FIC.SUBFUNCAO AS CODSUBFUNCAO, FIC.PROJATIV AS "
                           "NROPROJATIV, ") +
            (orc ? partes
                 : QStringLiteral("REPLACE(COALESCE(%2, %1), '.', '')")
                       .arg(partes, opcoes.ElementoAnteriorSoPreenchido
                                        ? QStringLiteral("NULLIF(TRIM(EMP.CATEC_ANT2), '')")
                                        : QStringLiteral("EMP.CATEC_ANT2"))) +
            QStringLiteral(" AS ELEMENTODESPESA, EMP.NEMPG AS NROEMPENHO%1 "
                           "FROM DESPES EMP JOIN DESDIS FIC ON FIC.FICHA = EMP.FICHA AND FIC.DB = EMP.DB "
                           "JOIN TABEMPRESA ENT ON ENT.EMPRESA = FIC.EMPRESA JOIN TABUNIDADE UNO ON UNO.CODLO = "
                           "FIC.CODLO %2WHERE ") +
            (orc ? QStringLiteral("FIC.EXTRA = 'N' AND EMP.TPEM IN ('OR', 'GL', 'ES', 'AD')")
                 : QStringLiteral("UPPER(FIC.EXTRA) = 'N'")) +
            QStringLiteral(" AND FIC.EMPRESA IN (%3) AND EXTRACT(MONTH FROM EMP.DATAE) = :MES AND EMP.VADEM > 0") +
            (orc ? QString() : QStringLiteral(" AND EMP.REFORCO IS NULL")) + QStringLiteral("%4");
        // the work of the commitment's own database
        const QString obra =
            opcoes.ObraPeloNumero
                ? QStringLiteral("JOIN CADOBRA COB ON COB.NUMERO = EMP.CODOBRA AND COB.DB = EMP.DB ")
                : QStringLiteral("JOIN CADOBRA COB ON COB.SEQUENCIAL = EMP.CODOBRA AND COB.DB = EMP.DB ");
        // An inner join, so a commitment without a contract in its own database drops out wherever
        // this is used.
        const QString contrato = QStringLiteral("JOIN CONTRATOS CT ON CT.CODIGO = EMP.CONTRATO AND CT.DB = EMP.DB ");
        // a contract whose legal basis does not apply, or is not stored, ties no commitment to this file
        const QString aplicavel =
            QStringLiteral(" AND NOT (UPPER(CT.FUNDLEGAL) CONTAINING 'OUTRO NÃO APLICÁVEL' OR "
                           "UPPER(CT.FUNDLEGAL) CONTAINING 'OUTRO NAO APLICAVEL')");
        // one record "10" per commitment, even when its unit's code is registered more than once
        const QString distintos = QStringLiteral("SELECT DISTINCT ");
        // Without contracts, only commitments tied to a registered work enter the file.
        QString mestre = distintos + comum.arg(QString(), obra, ents, QString());
        // UNION, unlike UNION ALL, removes equal rows, so a commitment with both a work and a
        // contract still gets one record "10". This needs both halves to select the same columns,
        // which is why neither adds any through %1.
        if (opcoes.ComContratos)
            mestre = distintos +
                     comum.arg(QString(), contrato, ents,
                               opcoes.ContratosDeQualquerFundamento ? QString() : aplicavel) +
                     QStringLiteral(" UNION ") + mestre;
        // The sort is appended last so that it orders the whole union and not just its second
        // half.
        AbreConsultaFS(*q1, mestre + QStringLiteral(" ORDER BY 1"), p);
        // The joins to the creditor and to the work's unit are inner ones that the list of
        // commitments does not have, so a commitment can have a record "10" with no "11" below it.
        AbreConsultaFS(
            *q2,
            QStringLiteral("SELECT ") +
                comum.arg(QStringLiteral(", UNOCOB.CODAUDESP AS CODUNIOBRA, EMP.CODOBRA, COB.ANO AS ANOOBRA, "
                                         "EMP.VADEM AS VLREMPENHO"),
                          QStringLiteral("JOIN DESFOR FORN ON FORN.CODIF = EMP.CODIF ") + obra +
                              QStringLiteral("JOIN TABUNIDADE UNOCOB ON UNOCOB.CODLO = COB.CODLO "),
                          ents, QString()) +
                QStringLiteral(" ORDER BY 1"),
            p);
        // The contract's unit is outer-joined, so a contract without one is kept. Its number falls
        // back to the first four characters of CODIGO: "00122018" gives "0012". The test on the
        // legal basis is left to the list of commitments; one that entered through its work gets
        // its contract here whatever the basis.
        if (opcoes.ComContratos)
            AbreConsultaFS(
                *q3,
                QStringLiteral("SELECT ") +
                    comum.arg(
                        QStringLiteral(", UNOCT.CODAUDESP AS CODUNIDADECONTRATO, COALESCE(CT.CONTRATONUM, "
                                       "SUBSTRING(CT.CODIGO FROM 1 FOR 4)) AS NROCONTRATO, CT.ANO AS "
                                       "ANOCONTRATO, EMP.VADEM AS VLRASSOCIADOCONTRATO"),
                        QStringLiteral("JOIN DESFOR FORN ON FORN.CODIF = EMP.CODIF ") + contrato +
                            QStringLiteral("LEFT JOIN TABUNIDADE UNOCT ON UNOCT.CODLO = CT.CODLOCO "),
                        ents, QString()) +
                    QStringLiteral(" ORDER BY 1"),
                p);
        // Filtering these datasets is what narrows the loops over `q2` and `q3` below, since they
        // are the same rows seen through the query objects.
        TClientDataSet &obras = q2->DataSet();
        TClientDataSet &contratos = q3->DataSet();
        for (q1->First(); !q1->Eof(); q1->Next()) {
            const QString pkemp = q1->FieldByName(QStringLiteral("PKEMP")).AsString();
            // The 38 blanks stand where the other kinds carry their own fields: 2+4+4+13+15 in
            // record "11" and 2+20+4+1+11 in record "12". A field widened in one of them must be
            // offset there, or all three must change together.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(Classificacao(g, &q1->DataSet()))
                .Anexa("S", QString(), 38)
                .Anexa(CampoSequencia(g))
                .Grava();
            // The loop below does not call First(), so it relies on this call to leave the cursor
            // on the first row of the commitment. A commitment that came in through a contract
            // alone may have no rows here.
            FiltraPorCampo(&obras, QStringLiteral("PKEMP"), pkemp);
            for (; !q2->Eof(); q2->Next())
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa(Classificacao(g, &obras))
                    .Anexa("N", q2->FieldByName("CODUNIOBRA").AsString(), 2, "CodUniObra")
                    .Anexa("N", q2->FieldByName("CODOBRA").AsString(), 4, "CodObra")
                    .Anexa("N", q2->FieldByName("ANOOBRA").AsString(), 4, "AnoObra")
                    .Anexa("V", q2->FieldByName("VLREMPENHO").AsString(), 13, "vlrempenho")
                    .Anexa("S", QString(), 15)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            // Must come before the contracts are filtered, because `q3` was not opened in this
            // case.
            if (!opcoes.ComContratos)
                continue;
            FiltraPorCampo(&contratos, QStringLiteral("PKEMP"), pkemp);
            // TipoAjuste is the constant "1" for every contract, and the value takes 11 positions
            // here against 13 in record "11", which keeps the two records equally long.
            for (; !q3->Eof(); q3->Next())
                TRegistroFixo(g)
                    .Anexa("N", "12", 2)
                    .Anexa(Classificacao(g, &contratos))
                    .Anexa("N", q3->FieldByName("CODUNIDADECONTRATO").AsString(), 2, "codUnidadeContrato")
                    .Anexa("N", q3->FieldByName("NROCONTRATO").AsString(), 20, "nroContrato")
                    .Anexa("N", q3->FieldByName("ANOCONTRATO").AsString(), 4, "anoContrato")
                    .Anexa("N", "1", 1, "TipoAjuste")
                    .Anexa("V", q3->FieldByName("VLRASSOCIADOCONTRATO").AsString(), 11,
                           "vlrAssociadoContrato")
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
        // As in the works file, the number leaves out the record type and the sequence number: it
        // covers the classification and the 38 positions after it.
        g.FechaArquivo(69);
    });
}
