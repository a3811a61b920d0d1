// The 2018 file of the processes without bidding (DSI): each waiver or non-requirement homologated in
// the month with its responsible persons, quoted prices, budget lines, suppliers and accreditations.
#include "foundation/utils/Rotinas.h"
#include "generation/core/DmArqsBase.h"
#include "generation/writers/LoaComum.h"
#include "generation/writers/MensalComum.h"
#include "generation/year2018/Licitacoes2018.h"
#include "generation/year2018/LicitacoesSelecao2018.h"

namespace {

// The process identifiers: organ, unit, process, its exercise and its kind.
QString SqlIdentificacaoProcesso(const QString &registro) {
    // This SELECT fragment heads the six queries of the file, one for each record type from "10"
    // to "15". Its aliases are read by name in ChavesProcesso and CampoProcesso and are listed
    // again in the call of SqlDotacoes, so a renamed alias has to change in all of those places.
    // The query around it must supply the aliases T, LI and LA. The kind of process is worked out
    // in SQL so that it can be compared and grouped like a stored column.
    return QStringLiteral("'%1' AS TIPOREGISTRO, T.CODAUDESP AS CODORGAO, %2 AS CODUNIDADE, "
                          "LI.NUMERO AS NROPROCESSO, LI.ANO AS ANOEXERCICIOPROCESSO, %3 AS TIPOPROCESSO")
        .arg(registro, SqlUnidadeLicitacao(),
             SqlTipoProcessoDispensa2018(QStringLiteral("LA.MODLIC"), QStringLiteral("LA.CHAMADAPUB")));
}

// The key ties a detail row to its process. It leaves out TIPOREGISTRO, which is "10" on the main
// row and "11" to "15" on the details, so that no pair would match. The kind is part of the key,
// so a DI01 waiver and an IN01 process with the same number and year stay apart.
QList<TChaveDetalhe> ChavesProcesso() {
    return {ChaveCodigoTCE(QStringLiteral("CODORGAO")), ChaveCodigoTCE(QStringLiteral("CODUNIDADE")),
            ChaveColuna(QStringLiteral("NROPROCESSO")), ChaveColuna(QStringLiteral("ANOEXERCICIOPROCESSO")),
            ChaveColuna(QStringLiteral("TIPOPROCESSO"))};
}

// Fields 1 to 6 of every record.
QString CampoProcesso(TDmArqsBase &g, TClientDataSet *q, const char *registro) {
    // The widths add up to 2 + 2 + 2 + 12 + 4 + 1 = 23 characters. The blank fillers of records 11
    // to 15 are worked out from this sum, so a changed width here moves them all.
    return Junta({g.FormataCampo("N", QLatin1String(registro), 2),
                  g.FormataCampo("N", Campo(q, "CODORGAO"), 2, "codOrgao"),
                  g.FormataCampo("N", Campo(q, "CODUNIDADE"), 2, "codUnidade"),
                  g.FormataCampo("N", Campo(q, "NROPROCESSO"), 12, "nroProcesso"),
                  g.FormataCampo("N", Campo(q, "ANOEXERCICIOPROCESSO"), 4, "anoExercicioProcesso"),
                  g.FormataCampo("N", Campo(q, "TIPOPROCESSO"), 1, "tipoProcesso")});
}

// Builds the supplier columns for SqlPrecosFinais, which puts a comma before them; the text must
// therefore start with a column and not with a comma. With credenciamento the row gains the
// accreditation date for record 15, without it the quantity and price for record 14.
QString ColunasFornecedor(TRamoItens r, bool credenciamento) {
    QString c = credenciamento ? QStringLiteral(" LI.DTENV AS DATACREDENCIAMENTO,") : QString();
    c += QStringLiteral(" %1 AS NROLOTE, S.ITEMP AS NROITEM, F.NOMEFOR, F.INEST, F.UF, ")
             .arg(SqlLoteFinal(r)) +
         SqlCertidoes();
    // Record 15 writes no amounts, so its query does not select them. A missing unit price becomes
    // 0 with four decimals rather than null.
    if (!credenciamento)
        c += QStringLiteral(", %1 AS QUANTIDADE, CAST(COALESCE(I.VAUNF, 0) AS NUMERIC(18,4)) AS VALORITEM")
                 .arg(SqlQuantidadeFinal(r));
    return c;
}

// Records 14 and 15 share this block of 238 characters: lot 4, item 4, name 100, state
// registration 15, state 2 and 113 for the three certificates. The certificate numbers are written
// as text here ("S"), while HBL asks for them as numbers.
QString CampoFornecedor(TDmArqsBase &g, TClientDataSet *q) {
    return Junta({CampoLote(g, q), g.FormataCampo("N", Campo(q, "NROITEM"), 4, "nroItem"),
                  g.FormataCampo("S", Campo(q, "NOMEFOR"), 100, "nomeRazaoSocial"),
                  g.FormataCampo("N", Campo(q, "INEST"), 15, "nroInscricaoEstadual"),
                  g.FormataCampo("S", Campo(q, "UF"), 2, "ufInscricaoEstadual"),
                  CampoCertidoes(g, q, QStringLiteral("S"))});
}

// One mandatory field of record 10 and the finding to log when it is blank. The member campo is
// the column alias in the main query, not the name of a database column. The descriptive texts
// hold accents and are read as UTF-8, the code as Latin-1.
struct TVerificacaoDispensa {
    const char *codigo, *campo, *descricao, *problema, *solucao;
};

// Each solucao ends without a full stop because the loop appends the process number and closes the
// sentence. JUSTIFICATIVA and RAZAO come from the same column, LI.ARTIGO_INCISO, so a process
// where it is blank yields both L.DSI.0010 and L.DSI.0011.
const TVerificacaoDispensa kVerificacoes[] = {
    {"L.DSI.0010", "JUSTIFICATIVA", "Campo Justificativa Inválido",
     "Campo \"Justificativa\" não pode ser vazio",
     "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO DE "
     "LICITAÇÃO > Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\" na a Licitação"},
    {"L.DSI.0011", "RAZAO", "Campo Razão Inválido", "Campo \"Razão\" não pode ser vazio",
     "Entre no Módulo COMPRAS > Menu 04.04.LICITAÇÃO > 04.FASES DA LICITAÇÃO > 04.04.01.CADASTRO DE "
     "LICITAÇÃO > Na aba ENQUADRAMENTO insira um valor no campo \"Artigo/Inciso\" na a Licitação"},
    {"L.DSI.0012", "DTPUBLICACAOTERMORATIFICACAO", "Campo dtPublicacaoTermoRatificacao Inválido",
     "Campo \"dtPublicacaoTermoRatificacao\" não pode ser vazio",
     "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.10.PUBLICAÇÕES > "
     "Insira a \"Data da Publicação\" para a Licitação"},
    {"L.DSI.0013", "VEICULOPUBLICACAO", "Campo veiculoPublicacao Inválido",
     "Campo \"veiculoPublicacao\" não pode ser vazio",
     "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > 04.04.10.PUBLICAÇÕES > "
     "Insira o \"Tipo da Publicação\" para a Licitação"}};

} // namespace

// Opens the main query and five detail queries once, then walks the processes: for each one it
// logs the blank mandatory fields, writes record 10 and then the matching records 11 to 15 in that
// order. The details are narrowed in memory, so no query runs inside the loop.
void GeraMensalDSI(TDmArqsBase &g, const QString &mes) {
    // The 1038 is two less than 1040, the width the fields of record 10 add up to before the
    // sequence. The fillers below bring the other records to the same 1040.
    EscreveArquivoLicitacoes(g, "DSI", mes, 1038, [&](const TSelecaoLicitacoes2018 &s) {
        // A template for one column of the publication with the lowest CODPUBL. The date and the
        // vehicle both use it, so they come from the same row. A process with no publication gets
        // null in both, which the checks report as L.DSI.0012 and L.DSI.0013.
        const QString publicacao = QStringLiteral("(SELECT FIRST 1 P.%1 FROM PUBLICLIC P WHERE P.NUMLIC = "
                                                  "LI.NUMLIC AND P.DB = LI.DB ORDER BY P.CODPUBL)");
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT LA.NUMLIC, ") + SqlIdentificacaoProcesso(QStringLiteral("10")) +
                QStringLiteral(", LI.DTENV AS DTABERTURA, LI.OBRA, LI.DISCR AS OBJETO, "
                               "LI.ARTIGO_INCISO AS JUSTIFICATIVA, LI.ARTIGO_INCISO AS RAZAO, ") +
                publicacao.arg(QStringLiteral("DTPUB")) +
                QStringLiteral(" AS DTPUBLICACAOTERMORATIFICACAO, ") +
                publicacao.arg(QStringLiteral("TIPOPUBL")) + QStringLiteral(" AS VEICULOPUBLICACAO FROM ") +
                SqlLicitacaoEntidade() + QStringLiteral("WHERE ") + s.Dispensas() +
                QStringLiteral("ORDER BY LA.NUMLIC "),
            s.Params);
        // One guard for each detail query, declared before the queries open and alive until the
        // lambda ends, so that they outlast the narrowing done in the loop.
        TLimpaFiltro f2(g.CdsSql2), f3(g.CdsSql3), f4(g.CdsSql4), f5(g.CdsSql5), f6(g.CdsSql6);
        AbreDetalhe(g.CdsSql2, SqlResponsaveis(SqlIdentificacaoProcesso(QStringLiteral("11")), s.Dispensas()),
                    s.Params);
        AbreDetalhe(
            g.CdsSql3,
            SqlUniaoRamos(
                [&](TRamoItens r) {
                    // Runs once for each branch of the union, so the branches must give the same
                    // columns in the same order. The quotation date is selected because the final
                    // order uses it through X; record 12 itself does not write it.
                    return QStringLiteral("SELECT '%1' AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA, LI.PROCLIC, ")
                               .arg(NomeRamo(r)) +
                           SqlIdentificacaoProcesso(QStringLiteral("12")) +
                           QStringLiteral(", %1 AS NROLOTE, S.ITEMP AS NROITEM, %2 AS DTCOTACAO, %3 AS "
                                          "DSCITEM, %4 AS VLCOTPRECOSUNITARIO ")
                               .arg(SqlLoteItem(r), SqlDataCotacao(), SqlDescricaoItem(r),
                                    SqlValorCotado(r)) +
                           SqlItensDoRamo(r) + QStringLiteral("WHERE ") + SqlCondicaoRamo(r) +
                           QStringLiteral("AND ") + s.Dispensas();
                },
                QStringLiteral("X.NUMLIC, X.SESSAO, X.NROLOTE, X.NROITEM, X.DTCOTACAO")),
            s.Params);
        // SqlDotacoes groups by the names listed here, so they must be the aliases of
        // SqlIdentificacaoProcesso. The last argument names the summed column, which record 13
        // reads as VALORRECURSO.
        AbreDetalhe(g.CdsSql4,
                    SqlDotacoes(SqlIdentificacaoProcesso(QStringLiteral("13")),
                                QStringLiteral("TIPOREGISTRO, CODORGAO, CODUNIDADE, NROPROCESSO, "
                                               "ANOEXERCICIOPROCESSO, TIPOPROCESSO"),
                                s.Dispensas(), QStringLiteral("VALORRECURSO")),
                    s.Params);
        const QString ordem = QStringLiteral("X.NUMLIC, X.SESSAO, X.CODIF, X.NROLOTE, X.NROITEM");
        AbreDetalhe(g.CdsSql5,
                    SqlPrecosFinais(
                        SqlIdentificacaoProcesso(QStringLiteral("14")), s.Dispensas(),
                        SqlVencedores(),
                        [](TRamoItens r) { return ColunasFornecedor(r, false); }, ordem, false),
                    s.Params);
        // Record 15 passes the public call condition instead of SqlVencedores, so its suppliers
        // are not limited to the winners. The condition opens with AND and ends with a blank
        // because SqlPrecosFinais joins it between two other conditions as it stands.
        AbreDetalhe(g.CdsSql6,
                    SqlPrecosFinais(
                        SqlIdentificacaoProcesso(QStringLiteral("15")), s.Dispensas(),
                        QStringLiteral("AND (COALESCE(LA.CHAMADAPUB, 'N') = 'S') "),
                        [](TRamoItens r) { return ColunasFornecedor(r, true); }, ordem, false),
                    s.Params);
        const QList<TChaveDetalhe> chaves = ChavesProcesso();
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // Closes the solution text with the process and the last two digits of its year:
            // process 45 of 2018 gives "45/18" in quotes, followed by a full stop.
            const QString processo = QStringLiteral(" \"") + Campo(q, "NROPROCESSO") + u'/' +
                                     Campo(q, "ANOEXERCICIOPROCESSO").mid(2, 2) + QStringLiteral("\".");
            // A blank field is only reported: the loop goes on and the record is still written
            // with that field empty.
            for (const TVerificacaoDispensa &v : kVerificacoes)
                if (TextoEmBranco(Campo(q, v.campo)))
                    g.GravaLog(QLatin1String(v.codigo), QString::fromUtf8(v.descricao), QStringLiteral("E"),
                               g.Arq, QString::fromUtf8(v.problema), QString::fromUtf8(v.solucao) + processo,
                               g.Seq);
            // The fields add up to 23 + 8 + 1 + 250 + 250 + 250 + 8 + 250 = 1040 characters before
            // the sequence. The nature of the object is "1" for OBRA equal to S and "2" for any
            // other value, a blank one included.
            TRegistroFixo(g)
                .Anexa(CampoProcesso(g, q, "10"))
                .Anexa("DSBarra", Campo(q, "DTABERTURA"), 8, "dtAbertura")
                .Anexa("N", Campo(q, "OBRA") == u"S" ? "1" : "2", 1, "naturezaObjeto")
                .Anexa("S", Campo(q, "OBJETO"), 250, "Objeto")
                .Anexa("S", Campo(q, "JUSTIFICATIVA"), 250, "Justificativa")
                .Anexa("S", Campo(q, "RAZAO"), 250, "Razao")
                .Anexa("DSBarra", Campo(q, "DTPUBLICACAOTERMORATIFICACAO"), 8, "dtPublicacaoTermoRatificacao")
                .Anexa("S", Campo(q, "VEICULOPUBLICACAO"), 250, "veiculoPublicacao")
                .Anexa(CampoSequencia(g))
                .Grava();
            // This loop and those of records 12 to 15 start without First(), so they rely on the
            // narrowing to leave the cursor on the first matching row. A process without matching
            // rows writes no record of that type.
            FiltraDetalheLicitacao(g.CdsSql2, q, chaves);
            for (TFDQuery *r = g.CdsSql2; !r->Eof(); r->Next())
                TRegistroFixo(g)
                    .Anexa(CampoProcesso(g, r, "11"))
                    .Anexa("N", Campo(r, "TIPORESPONSABILIDADE"), 1, "tipoResp")
                    .Anexa("N", Campo(r, "INSMF"), 11, "nroCPFResponsavel")
                    .Anexa("S", Campo(r, "NOMEFOR"), 100, "nomeResp")
                    .Anexa("S", Campo(r, "ENDER"), 50, "logradouro")
                    .Anexa("S", Campo(r, "BAIRRO"), 20, "setor")
                    .Anexa("S", Campo(r, "CEPCI"), 20, "cidade")
                    .Anexa("S", Campo(r, "UF"), 2, "uf")
                    .Anexa("S", Campo(r, "CEP"), 8, "CEP")
                    .Anexa("N", Campo(r, "TELEF"), 10, "telefone")
                    .Anexa("S", Campo(r, "EMAIL"), 80, "email")
                    .Anexa("S", QString(), 715)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            // The filler of record 12 follows from 23 + 4 + 4 + 250 = 281 characters and 13 for
            // the amount: 1040 - 294 = 746.
            FiltraDetalheLicitacao(g.CdsSql3, q, chaves);
            for (TFDQuery *i = g.CdsSql3; !i->Eof(); i->Next())
                TRegistroFixo(g)
                    .Anexa(CampoProcesso(g, i, "12"))
                    .Anexa(CampoLote(g, i))
                    .Anexa("N", Campo(i, "NROITEM"), 4, "nroItem")
                    .Anexa("S", Campo(i, "DSCITEM"), 250, "dscItem")
                    .Anexa(CampoValor(g, i, "VLCOTPRECOSUNITARIO"))
                    .Anexa("S", QString(), 746)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            // The budget block takes 27 characters and the amount 13, so 1040 - 23 - 27 - 13
            // leaves the 977 blanks of record 13.
            FiltraDetalheLicitacao(g.CdsSql4, q, chaves);
            for (TFDQuery *d = g.CdsSql4; !d->Eof(); d->Next())
                TRegistroFixo(g)
                    .Anexa(CampoProcesso(g, d, "13"))
                    .Anexa(CampoDotacao(g, d))
                    .Anexa(CampoValor(g, d, "VALORRECURSO"))
                    .Anexa("S", QString(), 977)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            // Record 14 uses 23 for the process, 15 for the document, 238 for the supplier and 26
            // for two amounts, which leaves 738 blanks.
            FiltraDetalheLicitacao(g.CdsSql5, q, chaves);
            for (TFDQuery *f = g.CdsSql5; !f->Eof(); f->Next())
                TRegistroFixo(g)
                    .Anexa(CampoProcesso(g, f, "14"))
                    .Anexa(CampoDocumento(g, f, {}))
                    .Anexa(CampoFornecedor(g, f))
                    .Anexa(CampoValor(g, f, "QUANTIDADE"))
                    .Anexa(CampoValor(g, f, "VALORITEM"))
                    .Anexa("S", QString(), 738)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            // Record 15 carries an eight character date in place of the two amounts, hence 756
            // blanks instead of 738.
            FiltraDetalheLicitacao(g.CdsSql6, q, chaves);
            for (TFDQuery *c = g.CdsSql6; !c->Eof(); c->Next())
                TRegistroFixo(g)
                    .Anexa(CampoProcesso(g, c, "15"))
                    .Anexa(CampoDocumento(g, c, {}))
                    .Anexa("DSBarra", Campo(c, "DATACREDENCIAMENTO"), 8, "dataCredenciamento")
                    .Anexa(CampoFornecedor(g, c))
                    .Anexa("S", QString(), 756)
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
    });
}
