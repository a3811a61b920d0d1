#pragma once
// The journal-sequence correction window: month, entity, an optional last number before the month,
// the method and the progress of the run.
#include "foundation/ui/FrmBaseZUVGO.h"
#include "registers/core/AcertoSequencial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

struct TConfigNumContabil {
    TFDConnection *Conexao = nullptr;                    // the main connection when null
    TAcertoSequencial::TExisteMovimento ExisteMovimento; // the chart-of-accounts rules' answer
    std::function<QString()> NomeUsuario;                // the connected user's name
};

class TFrmNumContabil : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    explicit TFrmNumContabil(TConfigNumContabil config, QWidget *parent = nullptr);

    // Taken from the choices on confirmation.
    QString Mes;
    QString Ug;

    QLabel *lblTitulo;
    QComboBox *ComboMes;
    QComboBox *comboEntidade;
    QLabel *lblUltimoSequencial;
    QLineEdit *edtUltimoSequencial;
    QCheckBox *ck_otimizar;
    QProgressBar *ProgTotal;
    QPushButton *BtnOk;
    QPushButton *BtnCancel;

    void BtnOkClick();
    void ComboMesChange();

protected:
    void FormShow() override;

private:
    void Habilitar(bool botoes, bool combos);
    TConfigNumContabil m_config;
    TFDConnection *m_c;
    bool m_escolhaTomada = false;
};
