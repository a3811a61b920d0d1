#pragma once
// Small datasets and helpers shared by the window tests.
#include "foundation/core/RecordingDialogService.h"
#include "foundation/data/ClientDataSet.h"

#include <QTableView>
#include <memory>

struct TPessoa {
    int Codigo;
    QString Nome;
    QString Cidade;
    QString Obs;
};

// CODIGO integer, NOME, CIDADE, OBS strings, filled in the given order.
inline std::unique_ptr<TClientDataSet> NovoDataSetPessoas(const QList<TPessoa> &pessoas) {
    auto ds = std::make_unique<TClientDataSet>();
    ds->SetName(QStringLiteral("cdsPessoas"));
    ds->AddFieldDef(QStringLiteral("CODIGO"), TFieldType::ftInteger);
    ds->AddFieldDef(QStringLiteral("NOME"), TFieldType::ftString, 60);
    ds->AddFieldDef(QStringLiteral("CIDADE"), TFieldType::ftString, 60);
    ds->AddFieldDef(QStringLiteral("OBS"), TFieldType::ftString, 60);
    ds->CreateDataSet();
    for (const auto &p : pessoas) {
        ds->Append();
        ds->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(p.Codigo);
        ds->FieldByName(QStringLiteral("NOME")).SetAsString(p.Nome);
        ds->FieldByName(QStringLiteral("CIDADE")).SetAsString(p.Cidade);
        ds->FieldByName(QStringLiteral("OBS")).SetAsString(p.Obs);
        ds->Post();
    }
    ds->First();
    return ds;
}

// The CODIGO values of the dataset's view, in order.
inline QList<int> Codigos(TClientDataSet &ds) {
    QList<int> out;
    const int idx = ds.FieldIndex(QStringLiteral("CODIGO"));
    for (int i = 0; i < ds.RecordCount(); ++i)
        out << ds.RowValue(ds.ViewRowId(i), idx).toInt();
    return out;
}
