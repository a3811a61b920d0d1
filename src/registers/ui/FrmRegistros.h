#pragma once
// The fixed-assets (APC), debt, debt-movement and fiscal-complement register windows, each owning
// the data module it creates when shown and freeing it when it closes.
#include "registers/core/DmAPC.h"
#include "registers/core/DmDic.h"
#include "registers/ui/FrmRegistro.h"

#include <memory>

class Tfrmapc : public TFrmRegistro {
    Q_OBJECT
public:
    explicit Tfrmapc(QWidget *parent = nullptr);
    ~Tfrmapc() override;
    TdmAPC *FDMApc() const { return m_dm.get(); }
    QLabel *lblEntidade;

protected:
    void FormShow() override;
    void FormClose(TCloseAction &action) override;
    void Inserir() override;
    void Alterar() override;
    void Confirmar() override;
    void Cancelar() override;
    void Excluir() override;
    void Imprimir() override;
    bool SaidaCampo(const QString &campo) override;

private:
    std::unique_ptr<TdmAPC> m_dm;
};

// The windows over the debt data module: the debts, their movements or the complement rows.
class TFrmRegistroDic : public TFrmRegistro {
    Q_OBJECT
public:
    enum class TTipo { Divida, Movimento, Complemento };
    TFrmRegistroDic(TTipo tipo, const QString &titulo, QWidget *parent = nullptr);
    ~TFrmRegistroDic() override;
    TDMDic *DMDic() const { return m_dm.get(); }
    TClientDataSet *DataSet() const;

protected:
    void FormShow() override;
    void FormClose(TCloseAction &action) override;
    void Inserir() override;
    void Alterar() override;
    void Confirmar() override;
    void Cancelar() override;
    void Excluir() override;
    void Imprimir() override;
    bool SaidaCampo(const QString &campo) override;
    // The pick-list buttons of the window's inputs.
    void AdicionarPesquisas();

private:
    QString Texto(const QString &campo) const;
    TTipo m_tipo;
    std::unique_ptr<TDMDic> m_dm;
};

class TFrmDIC : public TFrmRegistroDic {
    Q_OBJECT
public:
    explicit TFrmDIC(QWidget *parent = nullptr);
};

class TFrmDicDetalhe : public TFrmRegistroDic {
    Q_OBJECT
public:
    explicit TFrmDicDetalhe(QWidget *parent = nullptr);
};

class TFrmDCL : public TFrmRegistroDic {
    Q_OBJECT
public:
    explicit TFrmDCL(QWidget *parent = nullptr);
};
