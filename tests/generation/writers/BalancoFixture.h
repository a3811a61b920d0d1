#pragma once
// Shared pieces of the balance file tests: the 2026 generator with its clock at 10 February 2027 and a
// balance run of chosen files.
#include "generation/writers/MensalFixture.h"

#include "foundation/core/RecordingDialogService.h"
#include "foundation/data/ClientDataSet.h"

class BalancoTestBase : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec("UPDATE TABEMPRESA SET COD_UNID = 1 WHERE EMPRESA = 1");
    }
    std::unique_ptr<TDmArqs_2026> NovoBalanco() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2027, 2, 10); };
        return std::make_unique<TDmArqs_2026>(ctx);
    }
    bool GeraBalanco(TDmArqs_2026 &g, const QStringList &arquivos,
                     const QString &entidades = QStringLiteral("1")) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos(QStringLiteral("BALANÇO"), entidades, Pasta(), QString(), false, false, lista);
    }
    // AFR of `ano` from the generator `novo`: the records "10" come as the journal's grouping gives them,
    // by entity and account before organ, unit, year and title, so the account 113110101 comes before the
    // account 113120101 whatever their titles. With `fichaExtra` the entries are of an expense allocation
    // of an extra-budget sheet, for the years that count only those.
    template <class TNovo> void ConfereAfrNaOrdemDasContas(TNovo novo, int ano, bool fichaExtra = false) {
        Conta("113110101", "ZELADORIA A RECEBER", "F");
        Conta("113120101", "ADIANTAMENTOS", "F");
        if (fichaExtra) {
            Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 7, 1, 7)");
            Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
        }
        const QByteArray dia = QByteArray::number(ano) + "-03-01";
        Lanc(1, "113120101", 4, dia.constData(), "20.00", "0");
        Lanc(1, "113110101", 4, dia.constData(), "10.00", "0");
        if (fichaExtra)
            Exec("UPDATE CONDIA_TCE SET FICHA_DES = 7");
        auto g = novo();
        ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
        QStringList titulos;
        for (const QString &l : Linhas(QStringLiteral("AFR%1.txt").arg(ano)))
            if (l.startsWith(u"10"))
                titulos << l.mid(10, 200).trimmed();
        EXPECT_EQ(titulos, QStringList({"ZELADORIA A RECEBER", "ADIANTAMENTOS"}));
    }

    // AFR of `ano` from the generator `novo` on the entries of one financial account 113110101 (10,00 each,
    // registrations of 1 March) under the codes "5", "869" and "20" of group 1 (binding 100): the source
    // fields of its records "11", in order, are `esperadas`. With `fichaExtra` the entries are of an
    // expense allocation of an extra-budget sheet, for the years that count only those.
    template <class TNovo>
    void ConfereFontesAfrNaOrdem(TNovo novo, int ano, const QStringList &esperadas, bool fichaExtra = false) {
        Conta("113110101", "CREDITOS", "F");
        if (fichaExtra) {
            Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 7, 1, 7)");
            Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
        }
        for (const char *codigo : {"5", "869", "20"})
            Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                                "FICHA_DES, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 4, '%2-03-01', "
                                "'113110101', 10.00, 0, %3, '1', '%4', '100')")
                     .arg(++m_pk)
                     .arg(ano)
                     .arg(fichaExtra ? QStringLiteral("7") : QStringLiteral("NULL"), QLatin1String(codigo)));
        auto g = novo();
        ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
        QStringList fontes;
        for (const QString &l : Linhas(QStringLiteral("AFR%1.txt").arg(ano)))
            if (l.startsWith(u"11"))
                fontes << l.mid(2 + 2 + 2 + 4 + 200 + 3, 6);
        EXPECT_EQ(fontes, esperadas);
    }
    // PFD of `ano` from the generator `novo` on the entries of one deposits account 218810101 of a sheet of
    // balance type 1 (credits of 10,00 on 1 March) under the codes "5", "869" and "20" of group 1 (binding
    // 100): the source fields of its records "11", in order, are `esperadas`.
    template <class TNovo> void ConfereFontesPfdNaOrdem(TNovo novo, int ano, const QStringList &esperadas) {
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
        Conta("218810101", "CONSIGNACOES", "F");
        for (const char *codigo : {"5", "869", "20"})
            Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                                "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, 1, 5, '%2-03-01', "
                                "'218810101', 0, 10.00, 5, '1', '%3', '100')")
                     .arg(++m_pk)
                     .arg(ano)
                     .arg(QLatin1String(codigo)));
        auto g = novo();
        ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
        QStringList fontes;
        for (const QString &l : Linhas(QStringLiteral("PFD%1.txt").arg(ano)))
            if (l.startsWith(u"11"))
                fontes << l.mid(2 + 2 + 2 + 4 + 200 + 2 + 3, 6);
        EXPECT_EQ(fontes, esperadas);
    }

    // Budget sheets of entity 1, unit 1 (01.001.01, CODLO 01001), action 1 (programme 0001, 04.122,
    // `projativ`) and element 3.3.90.30, group 1 and each of `codigos` (from sheet `primeira` on), 10 each.
    void FichasDeFontes(int primeira, const char *projativ, const QStringList &codigos) {
        for (int i = 0; i < codigos.size(); ++i)
            Exec(QStringLiteral(
                     "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, "
                     "FK_TABACAO, "
                     "PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, "
                     "FONGRUPO, FONCODIGO, FK_TABUNIDADE, CODLO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', "
                     "'01', "
                     "'001', '01', 1, '0001', '04', '122', '%2', '3', '3', '90', '30', '3.3.90.30.00', '1', "
                     "'%3', "
                     "1, '01001', 10, 'OR')")
                     .arg(primeira + i)
                     .arg(QLatin1String(projativ), codigos[i]));
    }
    // The source field of the DES records "12" of the action `projativ` (nature and number), in order.
    QStringList FontesDES(const QString &nome, const QString &projativ) {
        QStringList fontes;
        for (const QString &l : Linhas(nome))
            if (l.startsWith(u"12") && l.mid(15, 4) == projativ)
                fontes << l.mid(25, 3);
        return fontes;
    }
    // A bank account of entity 1 with a detail row on one court account (organ 1, bank 001, branch 1234,
    // account 98765-X, type 01) per code of `codigos`, group 1 and detail 100, opening balance 10 each.
    void ContaTCEComFontes(const QStringList &codigos) {
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
        for (int i = 0; i < codigos.size(); ++i)
            Exec(QStringLiteral(
                     "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, UNIDADE_TCE, "
                     "BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, "
                     "FONCODIGO, VINGRUPO) VALUES (1, %1, 1, '1', '01', '001', '1234', '98765', 'X', '01', 10, "
                     "'1', '%2', '100')")
                     .arg(i + 1)
                     .arg(codigos[i]));
    }
    // The source field of the AFD records "11" (group, code and detail), in order.
    QStringList FontesAFD(const QString &nome) {
        QStringList fontes;
        for (const QString &l : Linhas(nome))
            if (l.startsWith(u"11"))
                fontes << l.mid(28, 6);
        return fontes;
    }
    // Every line of the file has `largura` characters (the file ends in CR LF).
    void ConfereLarguras(const QString &nome, int largura) {
        const QStringList l = Linhas(nome);
        ASSERT_FALSE(l.isEmpty()) << nome.toStdString();
        for (int i = 0; i < l.size(); ++i)
            EXPECT_EQ(l[i].size(), largura) << nome.toStdString() << " line " << i + 1;
    }

    // Texts of the boxes shown, the run's closing message left out.
    static QStringList Caixas(const TRecordingDialogService &s) {
        QStringList t;
        for (const auto &r : s.Registros())
            if (!r.Text.startsWith(QStringLiteral("Arquivos gerados com")))
                t << r.Text;
        return t;
    }

    // A commitment `pk` (PKEMP too) of element 3.3.90.`elemento` on the sheet `ficha` with the detail
    // `vingrupo`, where `vadem` is given, and one settlement and one payment of `pk` where given.
    void EmpenhoExecutado(int pk, int ficha, const char *vadem, const char *vingrupo, const char *liquidado,
                          const char *pago, const char *elemento = "30") {
        if (vadem)
            Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, "
                                "GRUPO, MODALIDADE, ELEMENTO) VALUES (1, %1, %1, %2, %3, '%4', '3', '3', '90', "
                                "'%5')")
                     .arg(pk)
                     .arg(ficha)
                     .arg(QLatin1String(vadem), QLatin1String(vingrupo), QLatin1String(elemento)));
        if (liquidado)
            Exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, VADEM) VALUES (1, %1, %1, %2)")
                     .arg(pk)
                     .arg(QLatin1String(liquidado)));
        if (pago)
            Exec(QStringLiteral(
                     "INSERT INTO RATEIO_PAGAMENTO (DB, PK_RATEIO_PAGAMENTO, PKEMP, VALOR) VALUES (1, %1, %1, %2)")
                     .arg(pk)
                     .arg(QLatin1String(pago)));
    }

    int m_pk = 100; // keys of the rows the tests add
    void Conta(const char *balco, const char *titco, const char *isf = nullptr) {
        Exec(QStringLiteral("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO, IDENTIFICADOR_SUP_FINAN) VALUES (1, "
                            "'%1', '%2', %3)")
                 .arg(QLatin1String(balco), QLatin1String(titco),
                      isf ? QStringLiteral("'%1'").arg(QLatin1String(isf)) : QStringLiteral("NULL")));
    }
    void Lanc(int ug, const char *balco, int ie, const char *data, const char *debit, const char *credi) {
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) "
                            "VALUES (1, %1, %2, %3, '%4', '%5', %6, %7)")
                 .arg(++m_pk)
                 .arg(ug)
                 .arg(ie)
                 .arg(QLatin1String(data), QLatin1String(balco), QLatin1String(debit), QLatin1String(credi)));
    }
    // A permanent-credits document of the APC register for `exercicio`, one row per item (unit 1,
    // inscriptions 50, receipts 30), with the register's fields.
    struct TItemAPC {
        const char *orgao, *tipo, *saldoAnt, *saldo, *texto;
    };
    static QByteArray DocumentoAPC(int exercicio, std::initializer_list<TItemAPC> itens) {
        TClientDataSet cds;
        cds.AddFieldDef("sequencial", TFieldType::ftInteger);
        cds.AddFieldDef("empresa", TFieldType::ftInteger);
        cds.AddFieldDef("codorgao", TFieldType::ftString, 2);
        cds.AddFieldDef("unidade", TFieldType::ftString, 2);
        cds.AddFieldDef("exercicio", TFieldType::ftInteger);
        cds.AddFieldDef("tplancto", TFieldType::ftString, 50);
        for (const char *c :
             {"vsaldoant", "vinscricao", "vrecebimento", "vcancelamento", "vemcampacao", "vsaldo"})
            cds.AddFieldDef(QLatin1String(c), TFieldType::ftCurrency);
        cds.AddFieldDef("especificacao", TFieldType::ftString, 200);
        cds.CreateDataSet();
        int seq = 0;
        for (const TItemAPC &i : itens) {
            cds.Append();
            cds.FieldByName("sequencial").SetAsInteger(++seq);
            cds.FieldByName("empresa").SetAsInteger(1);
            cds.FieldByName("codorgao").SetAsString(i.orgao);
            cds.FieldByName("unidade").SetAsString("1");
            cds.FieldByName("exercicio").SetAsInteger(exercicio);
            cds.FieldByName("tplancto").SetAsString(i.tipo);
            cds.FieldByName("vsaldoant").SetAsString(i.saldoAnt);
            cds.FieldByName("vinscricao").SetAsString("50");
            cds.FieldByName("vrecebimento").SetAsString("30");
            cds.FieldByName("vsaldo").SetAsString(i.saldo);
            cds.FieldByName("especificacao").SetAsString(i.texto);
            cds.Post();
        }
        cds.MergeChangeLog();
        return cds.SaveToXml();
    }
    void GuardaAPC(const char *nome, const QByteArray &xml) {
        Exec(QStringLiteral("INSERT INTO XMLFORFILES (DB, PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DATAHORA) "
                            "VALUES (1, %1, '%2', :A, CURRENT_TIMESTAMP)")
                 .arg(++m_pk)
                 .arg(QLatin1String(nome)),
             {{"A", xml}});
    }
};

inline QString V(const char *valor) {
    return QString::fromLatin1(valor).rightJustified(13, u'0');
}
inline QString V15(const char *valor) {
    return QString::fromLatin1(valor).rightJustified(15, u'0');
}
inline QString V16(const char *valor) {
    return QString::fromLatin1(valor).rightJustified(16, u'0');
}
