// The 2018 homologation (HML), opinion (PRL) and price-registry adhesion (ARP) files.
#include "foundation/utils/Rotinas.h"
#include "generation/core/DmArqsBase.h"
#include "generation/writers/LoaComum.h"
#include "generation/writers/MensalComum.h"
#include "generation/year2018/Licitacoes2018.h"
#include "generation/year2018/LicitacoesSelecao2018.h"

// ---- HML

void GeraMensalHML(TDmArqsBase &g, const QString &mes) {
    // The main query gives one row for each final price of a winner, not one for each bidding, so
    // record 10 is an item record. Records 20 follow inside the loop and records 30 are written
    // together at the end. The 321 is two less than the 323 characters that the records have
    // before the sequence.
    EscreveArquivoLicitacoes(g, "HML", mes, 321, [&](const TSelecaoLicitacoes2018 &s) {
        // only the winners' final prices
        const QString vencedores = SqlVencedores();
        // The order goes through X, the alias of the united branches, and keeps a supplier's rows
        // of one session together by lot and item. The queries of records 10 and 20 share it, so
        // both come out in the same sequence.
        const QString ordem = QStringLiteral("X.NUMLIC, X.SESSAO, X.CODIF, X.NROLOTE, X.NROITEM");
        AbreConsultaParams(g,
                           SqlPrecosFinais(SqlIdentificacao(QStringLiteral("10")), s.Licitacoes(), vencedores,
                                           ColunasPrecoFinal, ordem),
                           s.Params);
        TLimpaFiltro f2(g.CdsSql2), f3(g.CdsSql3);
        AbreDetalhe(g.CdsSql2,
                    SqlPrecosFinais(SqlIdentificacao(QStringLiteral("20")), s.Licitacoes(), vencedores,
                                    ColunasDescontoFinal, ordem),
                    s.Params);
        // The closing record needs dates and no prices, so a small lambda replaces
        // ColunasPrecoFinal. As it selects neither lot nor item, the order cannot name them and
        // ends with the branch, X.TIPO, instead.
        AbreDetalhe(g.CdsSql3,
                    SqlPrecosFinais(
                        SqlIdentificacao(QStringLiteral("30")), s.Licitacoes(), vencedores,
                        [](TRamoItens) {
                            // A price registry (REGISTROPRECO equal to S) has its adjudication
                            // date blanked and keeps the homologation date. A null REGISTROPRECO
                            // falls to the ELSE, so the stored adjudication date is used.
                            return QStringLiteral(
                                " LI.DTHOM AS DTHOMOLOGACAO, CASE WHEN LI.REGISTROPRECO = 'S' "
                                "THEN NULL ELSE LI.DTADJ END AS DTADJUDICACAO");
                        },
                        QStringLiteral("X.NUMLIC, X.SESSAO, X.CODIF, X.TIPO")),
                    s.Params);
        QList<TChaveDetalhe> chaves = ChavesLicitacao();
        chaves << ChaveDocumento() << ChaveColuna(QStringLiteral("NROLOTE"));
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // The fields add up to 2 + 20 + 15 + 4 + 4 + 250 + 13 + 2 + 13 = 323. The quantity and
            // unit come before the unit price here, whereas record 10 of JGL puts the price first,
            // so the two chains cannot be merged as they stand.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(CampoIdentificacao(g, q))
                .Anexa(CampoDocumento(g, q, {}))
                .Anexa(CampoLote(g, q))
                .Anexa("N", Campo(q, "NROITEM"), 4, "nroItem")
                .Anexa("S", Campo(q, "DSCITEM"), 250, "dscItem")
                .Anexa(CampoValor(g, q, "QUANTIDADE"))
                .Anexa("N", Campo(q, "UNIDADE"), 2, "unidade")
                .Anexa(CampoValor(g, q, "VLUNITARIO"))
                .Anexa(CampoSequencia(g))
                .Grava();
            FiltraDetalheLicitacao(g.CdsSql2, q, chaves);
            GravaDescontosFinais(g, g.CdsSql2);
        }
        // These records are not narrowed to a bidding: the loop runs once over the whole result
        // after the items, and each row carries its own bidding and supplier. The filler is 323 -
        // 2 - 20 - 15 - 8 - 8 = 270.
        for (TFDQuery *h = g.CdsSql3; !h->Eof(); h->Next())
            TRegistroFixo(g)
                .Anexa("N", "30", 2)
                .Anexa(CampoIdentificacao(g, h))
                .Anexa(CampoDocumento(g, h, {}))
                .Anexa("DSBarra", Campo(h, "DTHOMOLOGACAO"), 8, "dtHomologacao")
                .Anexa("DSBarra", Campo(h, "DTADJUDICACAO"), 8, "dtAdjudicacao")
                .Anexa("S", QString(), 270)
                .Anexa(CampoSequencia(g))
                .Grava();
    });
}

// ---- PRL

void GeraMensalPRL(TDmArqsBase &g, const QString &mes) {
    // PRL has a single record type and no detail queries, one record for each opinion found. Its
    // fields add up to 332 characters before the sequence, two more than the 330 passed here.
    EscreveArquivoLicitacoes(g, "PRL", mes, 330, [&](const TSelecaoLicitacoes2018 &s) {
        // Keeps the opinions of the bidding's latest session whose PARECERRESPTPDOC is C; the
        // COALESCE turns a null into an empty text, which fails the test. Street, district, postal
        // code and telephone come from the entity's row, and city, state and e-mail from the
        // DESFOR row tied to it, not from the person who signed. Both are left joins, so an
        // opinion stays in the file when that data is missing.
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT LA.NUMLIC, P.CODPARECER, ") + SqlIdentificacao(QStringLiteral("10")) +
                QStringLiteral(
                    ", P.PARECERDT, P.PARECER, P.PARECERRESPDOC, P.PARECERRESP, E.ENDERECO, E.BAIRRO, "
                    "F.CEPCI, F.UF, E.CEP, E.FONE, F.EMAIL FROM PARECERLIC P ") +
                SqlLicitacaoDe(QStringLiteral("P")) +
                QStringLiteral(
                    "LEFT JOIN TABEMPRESA E ON E.EMPRESA = LA.EMPRESA LEFT JOIN DESFOR F ON F.CODIF = "
                    "E.CODIF WHERE P.SESSAO = (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE "
                    "S.NUMLIC = P.NUMLIC AND S.DB = P.DB) AND (COALESCE(P.PARECERRESPTPDOC, '') = 'C') AND ") +
                s.Licitacoes() + QStringLiteral("ORDER BY LA.NUMLIC, P.CODPARECER "),
            s.Params);
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(CampoIdentificacao(g, q))
                .Anexa("DSBarra", Campo(q, "PARECERDT"), 8, "dataParecer")
                .Anexa("N", TipoParecer2018(Campo(q, "PARECER")), 1, "tipoParecer")
                .Anexa("N", Campo(q, "PARECERRESPDOC"), 11, "nroCpf")
                .Anexa("S", Campo(q, "PARECERRESP"), 100, "nomeRespParecer")
                .Anexa("S", Campo(q, "ENDERECO"), 50, "lograResp")
                .Anexa("S", Campo(q, "BAIRRO"), 20, "setorLogra")
                .Anexa("S", Campo(q, "CEPCI"), 20, "cidadeLogra")
                .Anexa("S", Campo(q, "UF"), 2, "ufCidadeLogra")
                .Anexa("S", Campo(q, "CEP"), 8, "cepLogra")
                .Anexa("N", Campo(q, "FONE"), 10, "fone")
                .Anexa("S", Campo(q, "EMAIL"), 80, "email")
                .Anexa(CampoSequencia(g))
                .Grava();
    });
}

// ---- ARP

namespace {

// The adhesion's identification: organ, unit, the adhesion process and its opening date.
QString SqlIdentificacaoAdesao(const QString &registro) {
    // An adhesion is identified by the process number PROCLIC_ORGAO_CARONA and the date LI.DATAE,
    // not by the year and number that SqlIdentificacao serves. ChavesAdesao and
    // CampoIdentificacaoAdesao read these aliases, so the three must change together.
    return QStringLiteral("'%1' AS TIPOREGISTRO, T.CODAUDESP AS CODORGAO, %2 AS CODUNIDADE, "
                          "LI.PROCLIC_ORGAO_CARONA AS NROPROCESSOADESAO, LI.DATAE AS DATAABERTURAPROC")
        .arg(registro, SqlUnidadeLicitacao());
}

// The adhesion key takes the place of ChavesLicitacao here, because the queries of ARP do not
// select the columns of a bidding's identification in their detail rows. The record type stays
// out, since it differs between the main row and its details.
QList<TChaveDetalhe> ChavesAdesao() {
    return {ChaveCodigoTCE(QStringLiteral("CODORGAO")), ChaveCodigoTCE(QStringLiteral("CODUNIDADE")),
            ChaveColuna(QStringLiteral("NROPROCESSOADESAO")),
            ChaveColuna(QStringLiteral("DATAABERTURAPROC"))};
}

// Takes 2 + 2 + 4 + 8 = 16 characters and leaves out the record type, which the caller writes
// first. Record 10 writes the same four fields one by one, so a new width has to be repeated
// there.
QString CampoIdentificacaoAdesao(TDmArqsBase &g, TClientDataSet *q) {
    return Junta({g.FormataCampo("N", Campo(q, "CODORGAO"), 2, "codOrgao"),
                  g.FormataCampo("N", Campo(q, "CODUNIDADE"), 2, "codUnidade"),
                  g.FormataCampo("N", Campo(q, "NROPROCESSOADESAO"), 4, "nroProcessoAdesao"),
                  g.FormataCampo("DSBarra", Campo(q, "DATAABERTURAPROC"), 8, "dataAberturaProc")});
}

// Name and document take 100 + 15 = 115 characters. The name comes first here, while the records
// of JGL and HML start the supplier with the document.
QString CampoVencedor(TDmArqsBase &g, TClientDataSet *q) {
    return Junta({g.FormataCampo("S", Campo(q, "NOMEFOR"), 100, "nomeVencedor"), CampoDocumento(g, q, {})});
}

} // namespace

// Writes record 10 for an adhesion, then each item as record 11 directly followed by its winners'
// prices as records 12, and at last the discounts as records 20. This nesting is why two sets of
// keys are needed below.
void GeraMensalARP(TDmArqsBase &g, const QString &mes) {
    // Record 10 adds up to 672 characters before the sequence, two more than the 670 passed. The
    // fillers of records 11, 12 and 20 complete the same 672.
    EscreveArquivoLicitacoes(g, "ARP", mes, 670, [&](const TSelecaoLicitacoes2018 &s) {
        // The responsible person is the one of the latest session whose phase name starts with 01.
        // These tests stand in the ON clause of a left join, not in the WHERE, so an adhesion
        // without such a person still gives a record, with the personal fields blank. The nature
        // of the procedure and the table discount are the constant '1', and the validity date is
        // read from LI.DISCR10.
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT LA.NUMLIC, ") + SqlIdentificacaoAdesao(QStringLiteral("10")) +
                QStringLiteral(
                    ", LI.NOME_ORGAO_CARONA_RP, LI.ANO AS EXERCICIOLICITACAO, LI.NUMERO AS "
                    "NROPROCESSOLICITATORIO, LA.MODLIC, LA.LICITACAO AS NROMODALIDADE, "
                    "LI.DTAUTORIZA_CARONA_RP, LI.DISCR10 AS DATAVALIDADE, '1' AS NATUREZAPROCEDIMENTO, "
                    "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = LI.NUMLIC AND P.DB = LI.DB ORDER BY "
                    "P.CODPUBL) AS DTPUBLICACAOAVISOINTENCAO, LI.DISCR AS OBJETOADESAO, F.INSMF, "
                    "F.NOMEFOR, F.ENDER, F.BAIRRO, F.CEPCI, F.UF, F.CEP, F.TELEF, F.EMAIL, "
                    "'1' AS DESCONTOTABELA FROM ") +
                SqlLicitacaoEntidade() +
                QStringLiteral("LEFT JOIN RESPFASELIC R ON R.NUMLIC = LI.NUMLIC AND R.DB = LI.DB AND R.SESSAO = (SELECT "
                               "MAX(A.SESSAO) FROM CADLIC_SESSAO A WHERE A.NUMLIC = LI.NUMLIC AND A.DB = LI.DB) AND "
                               "(SUBSTRING(R.NOME_FASE FROM 1 FOR 2) = '01') "
                               "LEFT JOIN DESFOR F ON F.CODIF = R.CODIF WHERE ") +
                s.Adesoes() + QStringLiteral("ORDER BY LA.NUMLIC, R.CODIF "),
            s.Params);
        TLimpaFiltro f2(g.CdsSql2), f3(g.CdsSql3), f4(g.CdsSql4);
        AbreDetalhe(
            g.CdsSql2,
            SqlUniaoRamos(
                [&](TRamoItens r) {
                    // The columns are those of the quoted items in DSI plus the quantity and the
                    // unit. The branches must agree in number and order of columns, and the ORDER
                    // BY below can name only what is selected here.
                    return QStringLiteral("SELECT '%1' AS TIPO, S.NUMLIC, S.SESSAO, LI.EMPRESA, LI.PROCLIC, ")
                               .arg(NomeRamo(r)) +
                           SqlIdentificacaoAdesao(QStringLiteral("11")) +
                           QStringLiteral(", %1 AS NROLOTE, S.ITEMP AS NROITEM, %2 AS DTCOTACAO, %3 AS "
                                          "DSCITEM, %4 AS VLCOTPRECOSUNITARIO, %5 AS QUANTIDADE, %6 AS "
                                          "UNIDADE ")
                               .arg(SqlLoteItem(r), SqlDataCotacao(), SqlDescricaoItem(r), SqlValorCotado(r),
                                    SqlQuantidadeItem(r), SqlUnidadeItem(r)) +
                           SqlItensDoRamo(r) + QStringLiteral("WHERE ") + SqlCondicaoRamo(r) +
                           QStringLiteral("AND ") + s.Adesoes();
                },
                QStringLiteral("X.NUMLIC, X.SESSAO, X.NROLOTE, X.NROITEM, X.DTCOTACAO")),
            s.Params);
        const QString ordem = QStringLiteral("X.NUMLIC, X.SESSAO, X.CODIF, X.NROLOTE, X.NROITEM");
        AbreDetalhe(
            g.CdsSql3,
            SqlPrecosFinais(
                SqlIdentificacaoAdesao(QStringLiteral("12")), s.Adesoes(), SqlVencedores(),
                [](TRamoItens r) {
                    // The marker %3 stands twice, so the tendered quantity and the adhered
                    // quantity are the same final quantity. A null price becomes 0 with four
                    // decimals.
                    return QStringLiteral(" %1 AS NROLOTE, S.ITEMP AS NROITEM, %2 AS DSCITEM, "
                                          "CAST(COALESCE(I.VAUNF, 0) AS NUMERIC(18,4)) AS PRECOUNITARIO, "
                                          "%3 AS QUANTIDADELICITADA, %3 AS QUANTIDADEADERIDA, %4 AS UNIDADE, "
                                          "F.NOMEFOR")
                        .arg(SqlLoteFinal(r), SqlDescricaoFinal(r), SqlQuantidadeFinal(r),
                             SqlUnidadeFinal(r));
                },
                ordem),
            s.Params);
        AbreDetalhe(
            g.CdsSql4,
            SqlPrecosFinais(
                SqlIdentificacaoAdesao(QStringLiteral("20")), s.Adesoes(), SqlVencedores(),
                [](TRamoItens r) {
                    // Record 20 reads the final percentage I.PERCF instead of the price I.VAUNF,
                    // with null read as 0. NOMEFOR is selected because CampoVencedor writes the
                    // winner's name.
                    return QStringLiteral(" %1 AS NROLOTE, S.ITEMP AS NROITEM, %2 AS DSCITEM, "
                                          "CAST(COALESCE(I.PERCF, 0) AS NUMERIC(18,4)) AS PERCDESCONTO, "
                                          "F.NOMEFOR")
                        .arg(SqlLoteFinal(r), SqlDescricaoFinal(r));
                },
                ordem),
            s.Params);
        const QList<TChaveDetalhe> chaves = ChavesAdesao();
        // The item keys extend a copy of the adhesion keys, so chaves stays usable for the details
        // that hang on the adhesion itself: records 11 and 20 use chaves, record 12 uses
        // chavesItem.
        QList<TChaveDetalhe> chavesItem = chaves;
        chavesItem << ChaveColuna(QStringLiteral("NROLOTE")) << ChaveColuna(QStringLiteral("NROITEM"));
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // The postal code is reduced to its digits before it goes into eight characters, so
            // 74.000-000 is written 74000000. The telephone is cut to its first ten characters
            // before it is formatted as a number. ModalidadeAdesao2018 has its own numbering, so
            // CodigoModalidadeLicitacao2018 cannot replace it here.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "codOrgao")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "codUnidade")
                .Anexa("N", Campo(q, "NROPROCESSOADESAO"), 4, "nroProcessoAdesao")
                .Anexa("DSBarra", Campo(q, "DATAABERTURAPROC"), 8, "dataAberturaProc")
                .Anexa("S", Campo(q, "NOME_ORGAO_CARONA_RP"), 100, "nomeOrgaoGerenciador")
                .Anexa("N", Campo(q, "EXERCICIOLICITACAO"), 4, "exercicioLicitacao")
                .Anexa("N", Campo(q, "NROPROCESSOLICITATORIO"), 12, "nroProcessoLicitatorio")
                .Anexa("N", ModalidadeAdesao2018(Campo(q, "MODLIC")), 1, "codModalidadeLicitacao")
                .Anexa("N", Campo(q, "NROMODALIDADE"), 10, "nroModalidade")
                .Anexa("DSBarra", Campo(q, "DTAUTORIZA_CARONA_RP"), 8, "dataAtaRegPreco")
                .Anexa("DSBarra", Campo(q, "DATAVALIDADE"), 8, "dataValidade")
                .Anexa("N", Campo(q, "NATUREZAPROCEDIMENTO"), 1, "naturezaProcedimento")
                .Anexa("DSBarra", Campo(q, "DTPUBLICACAOAVISOINTENCAO"), 8, "dtPublicacaoAvisoIntencao")
                .Anexa("S", Campo(q, "OBJETOADESAO"), 250, "objetoAdesao")
                .Anexa("N", Campo(q, "INSMF"), 11, "nroCpfResponsavel")
                .Anexa("S", Campo(q, "NOMEFOR"), 50, "nomeResponsavel")
                .Anexa("S", Campo(q, "ENDER"), 50, "logradouro")
                .Anexa("S", Campo(q, "BAIRRO"), 20, "setor")
                .Anexa("S", Campo(q, "CEPCI"), 20, "cidade")
                .Anexa("S", Campo(q, "UF"), 2, "uf")
                .Anexa("S", SomenteNumeros(Campo(q, "CEP")), 8, "CEP")
                .Anexa("N", Campo(q, "TELEF").left(10), 10, "telefone")
                .Anexa("S", Campo(q, "EMAIL"), 80, "email")
                .Anexa("N", Campo(q, "DESCONTOTABELA"), 1, "descontoTabela")
                .Anexa(CampoSequencia(g))
                .Grava();
            // Restricts the quoted items to this adhesion. The loop has no First(), so it relies
            // on the cursor being left on the first matching row.
            FiltraDetalheLicitacao(g.CdsSql2, q, chaves);
            for (TFDQuery *i = g.CdsSql2; !i->Eof(); i->Next()) {
                // The filler follows from 2 + 16 + 4 + 4 + 8 + 250 + 13 + 13 + 2 = 312 characters:
                // 672 - 312 = 360.
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa(CampoIdentificacaoAdesao(g, i))
                    .Anexa(CampoLote(g, i))
                    .Anexa("N", Campo(i, "NROITEM"), 4, "nroItem")
                    .Anexa("DSBarra", Campo(i, "DTCOTACAO"), 8, "dtCotacao")
                    .Anexa("S", Campo(i, "DSCITEM"), 250, "dscItem")
                    .Anexa(CampoValor(g, i, "VLCOTPRECOSUNITARIO"))
                    .Anexa(CampoValor(g, i, "QUANTIDADE"))
                    .Anexa("N", Campo(i, "UNIDADE"), 2, "unidade")
                    .Anexa("S", QString(), 360)
                    .Anexa(CampoSequencia(g))
                    .Grava();
                // The winners' prices are narrowed by the item row i, not by the main row q, which
                // has no lot or item column. The lot comes from SqlLoteItem on one side and
                // SqlLoteFinal on the other, so both must give equal values for an item to find
                // its prices.
                FiltraDetalheLicitacao(g.CdsSql3, i, chavesItem);
                for (TFDQuery *v = g.CdsSql3; !v->Eof(); v->Next())
                    TRegistroFixo(g)
                        .Anexa("N", "12", 2)
                        .Anexa(CampoIdentificacaoAdesao(g, v))
                        .Anexa(CampoLote(g, v))
                        .Anexa("N", Campo(v, "NROITEM"), 4, "nroItem")
                        .Anexa("S", Campo(v, "DSCITEM"), 250, "dscItem")
                        .Anexa(CampoValor(g, v, "PRECOUNITARIO"))
                        .Anexa(CampoValor(g, v, "QUANTIDADELICITADA"))
                        .Anexa(CampoValor(g, v, "QUANTIDADEADERIDA"))
                        .Anexa("N", Campo(v, "UNIDADE"), 2, "unidade")
                        .Anexa(CampoVencedor(g, v))
                        .Anexa("S", QString(), 240)
                        .Anexa(CampoSequencia(g))
                        .Grava();
            }
            // The discounts hang on the adhesion and not on an item, so they come after the last
            // item and are narrowed with the shorter key. Their filler is 672 - 404 = 268.
            FiltraDetalheLicitacao(g.CdsSql4, q, chaves);
            for (TFDQuery *d = g.CdsSql4; !d->Eof(); d->Next())
                TRegistroFixo(g)
                    .Anexa("N", "20", 2)
                    .Anexa(CampoIdentificacaoAdesao(g, d))
                    .Anexa(CampoLote(g, d))
                    .Anexa("N", Campo(d, "NROITEM"), 4, "nroItem")
                    .Anexa("S", Campo(d, "DSCITEM"), 250, "dscItem")
                    .Anexa(CampoValor(g, d, "PERCDESCONTO"))
                    .Anexa(CampoVencedor(g, d))
                    .Anexa("S", QString(), 268)
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
    });
}
