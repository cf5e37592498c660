#include "preferences/blocks/parametresaffichagetri.h"

#include "foundation/serialisation/serialisation.h"
#include "foundation/types/version.h"
#include "model/families/familles.h"

namespace zv {

namespace parametresaffichagetri {

// Reads and writes the fields in the stored order.
class TFormeTri {
public:
    TFormeTri(IFormatter* AFormatter, TXiFamille* AXiFamille) : FFormatter(AFormatter), FXiFamille(AXiFamille) {}

    template <class E>
    void Ecrire(const E& AColonne) {
        FFormatter->EcrireValeur(&AColonne, TypeInfo<E>());
    }
    template <class E>
    void Ecrire(const TypeColonneAffichageDe<E>& AChamp, bool AAvecFamille = true) {
        Ecrire(AChamp.GenreColonne);
        if (AAvecFamille)
            FFormatter->EcrireCardinal(FXiFamille->IdentDepuisNumero(AChamp.NumeroFamille));
    }

    template <class E>
    void Lire(E& AColonne) {
        FFormatter->LireValeur(&AColonne, TypeInfo<E>());
    }
    // Without the family, it becomes 0.
    template <class E>
    void Lire(TypeColonneAffichageDe<E>& AChamp, bool AAvecFamille) {
        Lire(AChamp.GenreColonne);
        AChamp.NumeroFamille = 0;
        if (AAvecFamille) {
            uint32_t ident = 0;
            FFormatter->LireCardinal(ident);
            AChamp.NumeroFamille = FXiFamille->NumeroDepuisIdent(ident);
        }
    }

private:
    IFormatter* FFormatter;
    TXiFamille* FXiFamille;
};

} // namespace parametresaffichagetri

TypeColonnesArchiveSMS TUtilitaireArchiveSMS::TriArchiveSMSParDefaut() {
    TypeColonnesArchiveSMS colonnes;
    colonnes.fill(TypeColonneArchiveSMS::ColArcSMSDate);
    return colonnes;
}

std::array<TypeIntervalDateTime, cNombreGenresIndividuSMS>
TUtilitaireArchiveSMS::DatesArchivesSMSParDefaut(TDateTime ADateDebut, TDateTime ADateFin) {
    std::array<TypeIntervalDateTime, cNombreGenresIndividuSMS> dates;
    dates.fill(CreerIntervalle(ADateDebut, ADateFin));
    return dates;
}

std::array<TypePeriodeEtDates, cNombreGenresIndividuSMS> TUtilitaireArchiveSMS::PeriodesArchivageSMSParDefaut() {
    std::array<TypePeriodeEtDates, cNombreGenresIndividuSMS> periodes;
    periodes.fill(TypePeriodeEtDates::Periode);
    return periodes;
}

TParametresUtilisateurAffichageTri::TParametresUtilisateurAffichageTri(TXiFamille* AXiFamille)
    : FXiFamille(AXiFamille) {}

void TParametresUtilisateurAffichageTri::SetChampsArchiveSMS(TypeGenreIndividu AGenre, TypeColonneArchiveSMS AColonne) {
    TypeColonneArchiveSMS& champ = FChamps.ArchiveSMS.at(size_t(AGenre));
    if (champ != AColonne)
        FSontModifies = true;
    champ = AColonne;
}

void TParametresUtilisateurAffichageTri::Ecrire(IFormatter* AFormatter) const {
    parametresaffichagetri::TFormeTri forme(AFormatter, FXiFamille);
    const TChamps& c = FChamps;
    forme.Ecrire(c.DemandeReservation);
    forme.Ecrire(c.SuiviDeDemandes);
    forme.Ecrire(c.Cours1);
    forme.Ecrire(c.Cours2);
    forme.Ecrire(c.Matiere);
    forme.Ecrire(c.Groupe);
    forme.Ecrire(c.Eleve1);
    forme.Ecrire(c.Eleve2);
    forme.Ecrire(c.Module);
    forme.Ecrire(c.Cursus);
    forme.Ecrire(c.Salle);
    forme.Ecrire(c.Classe);
    forme.Ecrire(c.Prof);
    forme.Ecrire(c.Parents1);
    forme.Ecrire(c.Parents2);
    forme.Ecrire(c.SallesLibres);
    forme.Ecrire(c.AbsenceEleve);
    forme.Ecrire(c.CoursNonPlace1);
    forme.Ecrire(c.CoursNonPlace2);
    forme.Ecrire(c.Entreprises1);
    forme.Ecrire(c.Entreprises2);
    forme.Ecrire(c.MaitresDeStage1);
    forme.Ecrire(c.MaitresDeStage2);
    forme.Ecrire(c.Stages);
    forme.Ecrire(c.PanneauLumineux, false);
    for (const TypeColonneArchiveSMS& colonne : c.ArchiveSMS)
        forme.Ecrire(colonne);
    forme.Ecrire(c.Oral1);
    forme.Ecrire(c.Oral2);
}

void TParametresUtilisateurAffichageTri::Lire(IFormatter* AFormatter, const TypeVersion& AVersion) {
    const bool depuis10 = AVersion >= TypeVersion::Create({10, 0, 0, 0});
    const bool depuis11 = AVersion >= TypeVersion::Create({11, 0, 0, 0});
    const bool depuis12 = AVersion >= TypeVersion::Create({12, 0, 0, 0});
    parametresaffichagetri::TFormeTri forme(AFormatter, FXiFamille);
    TChamps c = FChamps;
    forme.Lire(c.DemandeReservation);
    forme.Lire(c.SuiviDeDemandes);
    forme.Lire(c.Cours1, depuis11);
    forme.Lire(c.Cours2, depuis11);
    forme.Lire(c.Matiere, depuis11);
    forme.Lire(c.Groupe);
    forme.Lire(c.Eleve1, depuis11);
    forme.Lire(c.Eleve2, depuis11);
    forme.Lire(c.Module, depuis11);
    forme.Lire(c.Cursus, depuis11);
    forme.Lire(c.Salle, depuis11);
    forme.Lire(c.Classe, depuis11);
    forme.Lire(c.Prof, depuis11);
    forme.Lire(c.Parents1);
    forme.Lire(c.Parents2);
    forme.Lire(c.SallesLibres);
    forme.Lire(c.AbsenceEleve);
    forme.Lire(c.CoursNonPlace1);
    forme.Lire(c.CoursNonPlace2);
    if (depuis10) {
        forme.Lire(c.Entreprises1, depuis11);
        forme.Lire(c.Entreprises2, depuis11);
        forme.Lire(c.MaitresDeStage1, depuis11);
        forme.Lire(c.MaitresDeStage2, depuis11);
        forme.Lire(c.Stages);
    }
    if (depuis11) {
        forme.Lire(c.PanneauLumineux, false);
        for (TypeColonneArchiveSMS& colonne : c.ArchiveSMS)
            forme.Lire(colonne);
    }
    if (depuis12) {
        forme.Lire(c.Oral1, true);
        forme.Lire(c.Oral2, true);
    }
    FChamps = c;
}

} // namespace zv
