/*
 * Supplies layouts that live in memory, so the module and the window can be tested without a
 * court. TLayoutStub builds its rows on each listing, sends the ticked ones and remembers them in
 * Enviados, so that the next listing leaves them out. FabricaStub wraps it as the factory the
 * module expects and gives the test a pointer to look inside. TLayoutCovidStub covers the layout
 * with two lists and merely counts its sends. A callback must be set through SetAddLog before
 * TLayoutStub sends its failing row.
 */
#pragma once
// A layout of the first-send screen without a court: three rows of entity 3; a send of the ticked
// rows "sends" them (they leave the list) except the row NUMLIC 2, which fails with a long detail.
#include "court/transmissao/DMTransmitirColare.h"

#include <QSet>
#include <vector>

class TLayoutStub : public ILayoutTransmissao {
public:
    // `extras`: further text fields of the list, left empty.
    explicit TLayoutStub(const QStringList &extras = {}) {
        // The fields are declared once here, before CreateDataSet builds the list from them.
        // PROCLIC takes 9 characters, the length of "000012/24".
        for (auto [n, campo, tam] :
             {std::tuple{"ENVIAR", TFieldType::ftString, 1}, std::tuple{"EMPRESA", TFieldType::ftInteger, 0},
              std::tuple{"EMPRESANOME", TFieldType::ftString, 60},
              std::tuple{"PROCLIC", TFieldType::ftString, 9}, std::tuple{"NUMLIC", TFieldType::ftInteger, 0}})
            Lista.FieldDefs().push_back({QString::fromLatin1(n), campo, tam});
        for (const QString &e : extras)
            Lista.FieldDefs().push_back({e, TFieldType::ftString, 20});
    }
    void ListarRegistrosEnvio(const QString &Mes, const QString &Ano) override {
        Listagens.push_back(Ano + Mes);
        // Closing and creating again drops the old rows with their ticks, so a fresh listing has
        // "N" in every row.
        if (Lista.Active())
            Lista.Close();
        Lista.CreateDataSet();
        for (int n = 1; n <= 3; ++n) {
            // A sent row stays out for the rest of the stub's life.
            if (Enviados.contains(n))
                continue;
            Lista.Append();
            Lista.FieldByName("ENVIAR").SetAsString("N");
            Lista.FieldByName("EMPRESA").SetAsInteger(3);
            Lista.FieldByName("EMPRESANOME").SetAsString("3 - Prefeitura");
            // Gives 000006/24, 000012/24 and 000018/24 for rows 1 to 3.
            Lista.FieldByName("PROCLIC").SetAsString(QStringLiteral("%1/24").arg(n * 6, 6, 10, QChar('0')));
            Lista.FieldByName("NUMLIC").SetAsInteger(n);
            Lista.Post();
        }
    }
    void SetAddLog(TProcGenerica Proc) override { Log = std::move(Proc); }
    void TransmitirJSON(const QString &Mes, const QString &Ano) override {
        Transmissoes.push_back({Mes, Ano});
        // The filter is still on when this method returns; the stub does not take it off.
        Lista.SetFiltered(false);
        Lista.SetFilter("ENVIAR = 'S'");
        Lista.SetFiltered(true);
        for (Lista.First(); !Lista.Eof(); Lista.Next()) {
            const int n = Lista.FieldByName("NUMLIC").AsInteger();
            // Row 2 is not added to Enviados, so it is listed again. Its 6000 characters exceed
            // the 5000 that the log keeps.
            if (n == 2)
                Log("E", "Erro inesperado no envio.", QString(6000, 'x'), "Verifique.", "STUB");
            else
                Enviados.insert(n);
        }
    }
    TClientDataSet &VisualizaEnvio() override { return Lista; }

    TClientDataSet Lista;
    TProcGenerica Log;
    QSet<int> Enviados;
    // Month and year of each send, in call order; an empty vector means nothing was sent.
    std::vector<std::pair<QString, QString>> Transmissoes;
    QStringList Listagens;
};

// A screen data module whose phase-1 layout is the stub and whose other layouts are absent.
inline TFabricaLayoutTransmissao FabricaStub(TLayoutStub *&stub) {
    // The lambda keeps a reference to the caller's pointer, which must therefore outlive the
    // factory. The pointer is overwritten on each build and owns nothing.
    return
        [&stub](TLayoutTransmissao l, const TContextoLayoutColare &) -> std::unique_ptr<ILayoutTransmissao> {
            if (l != TLayoutTransmissao::LicitacaoFase1)
                return nullptr;
            auto s = std::make_unique<TLayoutStub>();
            stub = s.get();
            return s;
        };
}

// The pandemic layout without a court: one revenue and one expense row once loaded.
class TLayoutCovidStub : public ILayoutTransmissao {
public:
    TLayoutCovidStub() {
        for (const char *c : {"NATUREZA_RECEITA", "FONTE_RECURSO", "TOTAL_RECEITA"})
            Receitas.FieldDefs().push_back({QString::fromLatin1(c), TFieldType::ftString, 20});
        for (const char *c :
             {"NATUREZA_DESPESA", "FONTE_RECURSO", "TOTAL_EMPENHADO", "TOTAL_LIQUIDADO", "TOTAL_PAGO"})
            Despesas.FieldDefs().push_back({QString::fromLatin1(c), TFieldType::ftString, 20});
    }
    void ListarRegistrosEnvio(const QString &Mes, const QString &Ano) override {
        // Month first here, unlike in TLayoutStub. A call with neither leaves an empty entry.
        Listagens << Mes + Ano;
        for (TClientDataSet *ds : {&Receitas, &Despesas}) {
            if (ds->Active())
                ds->Close();
            ds->CreateDataSet();
            ds->Append();
            // Field 0 is NATUREZA_RECEITA or NATUREZA_DESPESA; the other fields stay empty.
            ds->Fields(0).SetAsString("1.7.1");
            ds->Post();
        }
    }
    void SetAddLog(TProcGenerica Proc) override { Log = std::move(Proc); }
    // Counts the call and leaves lists and callback alone, so this layout never fails a send.
    void TransmitirJSON(const QString &, const QString &) override { ++Transmissoes; }
    TClientDataSet &VisualizaEnvio() override { return Receitas; }
    TClientDataSet *VisualizaEnvioDespesa() override { return &Despesas; }

    TClientDataSet Receitas, Despesas;
    TProcGenerica Log;
    int Transmissoes = 0;
    QStringList Listagens;
};
