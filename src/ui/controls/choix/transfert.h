#pragma once
// The two-list chooser: available elements on the left (kept ascending), chosen ones on the right
// (in the user's order, changed with the up and down arrows), four buttons to move the selection
// or everything. Elements are record numbers; the screen draws the rows, may refuse an element or
// a move, and is told of every move.

#include "foundation/containers/ensemble.h"
#include "foundation/containers/liste.h"
#include "ui/controls/frames.h"
#include "ui/lists/mvskinliste.h"

#include <vector>

namespace zv {

class TMVbsSkinButton;
class TMVFlatBoutonImage;

enum class TypeListeSelection : uint8_t { Origine, Destination };

using TTriEvent = TMethode<void(QObject*, uint32_t, uint32_t)>;
using TRequeteAutoriser = TMethode<bool(QObject*)>;
using TRequetePassage = TMethode<bool(QObject*, uint32_t)>;
using TRequeteTransfert = TMethode<bool(QObject*, uint32_t, uint32_t)>;
using TPassageEvent = TMethode<void(QObject*, const std::vector<uint32_t>&)>;

class TMVSkinTransfert : public TMVSkinPanel {
public:
    explicit TMVSkinTransfert(QWidget* AParent = nullptr);
    ~TMVSkinTransfert() override;

    bool AjouterElement(uint32_t AElement, bool AVersDestination, bool AActualiser);
    void ActualiserBoutons();
    void Vider();

    TypeEnsembleCardinal ElementsOrigine;
    TypeListeCardinal ElementsDestination;
    TMVSkinListe* ListeOrigine() const noexcept { return FListeOrigine; }
    TMVSkinListe* ListeDestination() const noexcept { return FListeDestination; }
    TMVbsSkinButton* BoutonAjouter() const noexcept { return FAjouter; }
    TMVbsSkinButton* BoutonEnlever() const noexcept { return FEnlever; }
    TMVbsSkinButton* BoutonTous() const noexcept { return FTous; }
    TMVbsSkinButton* BoutonAucun() const noexcept { return FAucun; }
    TMVFlatBoutonImage* FlecheHaut() const noexcept { return FHaut; }
    TMVFlatBoutonImage* FlecheBas() const noexcept { return FBas; }

    bool BtnEnleverAutorise = true;
    bool ToutSelectionnerSurToutTransferer = false;
    bool AvecRetaillage = true;
    int FenetreOrigineWidth() const noexcept { return FLargeurOrigine; }
    void SetFenetreOrigineWidth(int AValeur);
    void SetValiderPassageSurDblClick(bool AValeur) { FValiderSurDblClick = AValeur; }

    // The moves: the selection right and left, everything right and left, the arrows.
    void PasserSelectionVersDestination();
    void PasserSelectionVersOrigine();
    void ToutVersDestination();
    void ToutVersOrigine();
    void Monter();
    void Descendre();

    TNotifyEvent OnListeChange;
    TTriEvent OnClicUp, OnClicDown;
    TRequetePassage SurRequetePassage;
    TRequeteTransfert SurRequeteTransfert;
    TPassageEvent SurPassageVersOrigine, SurPassageVersDestination;
    TRequeteAutoriser SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
    TNotifyEvent SurSelectionOrigine, SurSelectionDestination;
    TChaineCelluleEvent SurAccederInfoFantomeOrigine, SurAccederInfoFantomeDestination;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    bool Passe(uint32_t AElement) const { return !SurRequetePassage || SurRequetePassage(const_cast<TMVSkinTransfert*>(this), AElement); }
    void Redimensionner();
    void Transferer(const QList<int>& ALignes, bool AVersDestination, bool AFinAvecChangement);
    void ListeChangee();
    QString TexteOrigine(QObject*, int ACol, int ARow);
    QString TexteDestination(QObject*, int ACol, int ARow);

    TMVbsSkinButton *FAjouter, *FEnlever, *FTous, *FAucun;
    TMVFlatBoutonImage *FHaut, *FBas;
    QWidget *FColonneOrigine, *FColonneBoutons, *FColonneDestination;
    TMVSkinListe *FListeOrigine, *FListeDestination;
    int FLargeurOrigine = 113;
    bool FPremierRetaillage = false;
    bool FValiderSurDblClick = true;
};

} // namespace zv
