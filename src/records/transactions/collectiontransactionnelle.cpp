#include "records/transactions/collectiontransactionnelle.h"

#include "foundation/memory/allocateurparbloc.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

namespace zv {

namespace {

template <class T>
T* AllouerBloc(int32_t ANombre) {
    return static_cast<T*>(::operator new(sizeof(T) * static_cast<size_t>(ANombre)));
}

template <class T>
void LibererBloc(T* ABloc) {
    ::operator delete(ABloc);
}

} // namespace

template <class T>
struct TCollection_Transactionnelle<T>::TypeOpRollback {
    TypeGenreRollback Genre;
    TypeOpRollback* Next;   // the previous, older operation
    int32_t Position;       // opRestore: the saved count
    union {
        T Valeur;           // opInsert, opSet, opDel
        int32_t Depart;     // opMove: the position to move back to
        T* Bloc;            // opRestore: the saved elements, none once consumed or freed
    };
};

// The rollback journal of one collection: its operation records come from the block allocator it
// is, chained newest first through Next; transactions mark their boundary in that chain.
template <class T>
class TJournalRollback : public TAllocateurParBloc {
public:
    using TOp = typename TCollection_Transactionnelle<T>::TypeOpRollback;

    struct TTransaction {
        std::unique_ptr<TTransaction> Next; // the enclosing transaction
        TOp* PrevOp = nullptr;              // the newest operation when it began
        TOp* FullBackup = nullptr;          // its opRestore, or none
    };

    TJournalRollback() : TAllocateurParBloc(sizeof(TOp), 3, alignof(TOp)) {}
    ~TJournalRollback() override {
        while (FTransactionCourante)
            FinTransaction();
    }

    TOp* NouvelleOp(TypeGenreRollback AGenre, int32_t APosition) {
        auto* op = ::new (Allouer()) TOp{};
        op->Genre = AGenre;
        op->Position = APosition;
        op->Next = FOp;
        FOp = op;
        return op;
    }
    // Takes the newest operation out of the chain; the caller gives its record back.
    TOp* Depiler() {
        TOp* op = FOp;
        FOp = op->Next;
        return op;
    }

    void InitTrans() {
        auto t = std::make_unique<TTransaction>();
        t->Next = std::move(FTransactionCourante);
        t->PrevOp = FOp;
        FTransactionCourante = std::move(t);
        ++FNbTrans;
    }
    void FinTransaction() {
        std::unique_ptr<TTransaction> t = std::move(FTransactionCourante);
        if (t->FullBackup) {
            LibererBloc(t->FullBackup->Bloc);
            t->FullBackup->Bloc = nullptr;
            --FNbBackups;
        }
        FTransactionCourante = std::move(t->Next);
        --FNbTrans;
    }

    int32_t FNbBackups = 0;
    TOp* FOp = nullptr;
    std::unique_ptr<TTransaction> FTransactionCourante;
    int32_t FNbTrans = 0;
};

template <class T>
TCollection_Transactionnelle<T>::TCollection_Transactionnelle() = default;

template <class T>
TCollection_Transactionnelle<T>::~TCollection_Transactionnelle() {
    FJournal.reset();
    LibererBloc(FItems);
}

template <class T>
void TCollection_Transactionnelle<T>::ErreurModeBatch() {
    throw EModeBatchInterdit(QStringLiteral("Opération interdite en mode batch suppression"));
}

template <class T>
int32_t TCollection_Transactionnelle<T>::NbTransactions() const noexcept {
    return FJournal ? FJournal->FNbTrans : 0;
}

template <class T>
typename TCollection_Transactionnelle<T>::TypeOpRollback*
TCollection_Transactionnelle<T>::Journaliser(TypeGenreRollback AGenre, int32_t APosition) {
    if (!FJournal || FJournal->FTransactionCourante->FullBackup)
        return nullptr;
    return FJournal->NouvelleOp(AGenre, APosition);
}

template <class T>
void TCollection_Transactionnelle<T>::NouveauStockage(int32_t ACapacite) {
    T* items = AllouerBloc<T>(ACapacite);
    if (FCount > 0)
        std::memcpy(items, FItems, sizeof(T) * static_cast<size_t>(FCount));
    LibererBloc(FItems);
    FItems = items;
    FCapacity = ACapacite;
}

template <class T>
void TCollection_Transactionnelle<T>::Grandir() {
    NouveauStockage(FCapacity == 0 ? 20 : FCount + FCount / 2 + 1);
}

template <class T>
void TCollection_Transactionnelle<T>::Inserer(int32_t APos, T X) {
    VerifierModeBatch();
    if (FCount == FCapacity)
        Grandir();
    std::memmove(FItems + APos + 1, FItems + APos, sizeof(T) * static_cast<size_t>(FCount - APos));
    FItems[APos] = X;
    ++FCount;
    if (auto* op = Journaliser(TypeGenreRollback::opDel, APos))
        op->Valeur = X;
}

template <class T>
T TCollection_Transactionnelle<T>::Delete(int32_t APos) {
    VerifierModeBatch();
    const T valeur = FItems[APos];
    std::memmove(FItems + APos, FItems + APos + 1, sizeof(T) * static_cast<size_t>(FCount - APos - 1));
    --FCount;
    if (auto* op = Journaliser(TypeGenreRollback::opInsert, APos))
        op->Valeur = valeur;
    return valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::Deplacer(int32_t APos1, int32_t APos2) {
    VerifierModeBatch();
    if (APos1 == APos2)
        return;
    const T valeur = FItems[APos1];
    if (APos1 < APos2)
        std::memmove(FItems + APos1, FItems + APos1 + 1, sizeof(T) * static_cast<size_t>(APos2 - APos1));
    else
        std::memmove(FItems + APos2 + 1, FItems + APos2, sizeof(T) * static_cast<size_t>(APos1 - APos2));
    FItems[APos2] = valeur;
    if (auto* op = Journaliser(TypeGenreRollback::opMove, APos2))
        op->Depart = APos1;
}

template <class T>
T TCollection_Transactionnelle<T>::Remplacer(int32_t APos, T X) {
    VerifierModeBatch();
    const T ancienne = FItems[APos];
    FItems[APos] = X;
    if (auto* op = Journaliser(TypeGenreRollback::opSet, APos))
        op->Valeur = ancienne;
    return ancienne;
}

template <class T>
QList<T> TCollection_Transactionnelle<T>::Items() const {
    VerifierModeBatch();
    return QList<T>(FItems, FItems + FCount);
}

template <class T>
void TCollection_Transactionnelle<T>::SauvegardeComplete(bool ACopier) {
    auto* transaction = FJournal->FTransactionCourante.get();
    if (transaction->FullBackup) {
        if (!ACopier) {
            LibererBloc(FItems);
            FItems = nullptr;
            FCount = FCapacity = 0;
        }
        return;
    }
    auto* op = FJournal->NouvelleOp(TypeGenreRollback::opRestore, FCount);
    if (ACopier) {
        op->Bloc = AllouerBloc<T>(std::max(FCount, 1));
        if (FCount > 0)
            std::memcpy(op->Bloc, FItems, sizeof(T) * static_cast<size_t>(FCount));
    } else {
        // The storage goes to the journal as it is.
        op->Bloc = FItems;
        FItems = nullptr;
        FCount = FCapacity = 0;
    }
    transaction->FullBackup = op;
    ++FJournal->FNbBackups;
}

template <class T>
void TCollection_Transactionnelle<T>::Clear() {
    VerifierModeBatch();
    if (FJournal)
        SauvegardeComplete(false);
    else
        FCount = 0;
}

template <class T>
void TCollection_Transactionnelle<T>::Reserver(int32_t ACapacite) {
    if (ACapacite > FCapacity)
        NouveauStockage(ACapacite);
}

template <class T>
void TCollection_Transactionnelle<T>::InitTrans() {
    if (!FJournal)
        FJournal = std::make_unique<TJournalRollback<T>>();
    FJournal->InitTrans();
}

template <class T>
void TCollection_Transactionnelle<T>::Annuler(const TypeOpRollback& AOp) {
    switch (AOp.Genre) {
    case TypeGenreRollback::opInsert:
        Inserer(AOp.Position, AOp.Valeur);
        break;
    case TypeGenreRollback::opDel:
        Delete(AOp.Position);
        break;
    case TypeGenreRollback::opMove:
        Deplacer(AOp.Position, AOp.Depart);
        break;
    case TypeGenreRollback::opSet:
        Remplacer(AOp.Position, AOp.Valeur);
        break;
    case TypeGenreRollback::opRestore:
        break; // by Rollback itself
    }
}

template <class T>
void TCollection_Transactionnelle<T>::Rollback() {
    VerifierModeBatch();
    if (!FJournal)
        return;
    // Detached: the undo operations below are not journalled.
    std::unique_ptr<TJournalRollback<T>> journal = std::move(FJournal);
    auto* transaction = journal->FTransactionCourante.get();
    if (transaction->FullBackup) {
        // Everything newer than the backup is covered by it.
        while (journal->FOp != transaction->FullBackup)
            journal->Liberer(journal->Depiler());
    }
    while (journal->FOp != transaction->PrevOp) {
        TypeOpRollback* op = journal->Depiler();
        if (op->Genre == TypeGenreRollback::opRestore) {
            transaction->FullBackup = nullptr;
            LibererBloc(FItems);
            FItems = op->Bloc;
            FCount = FCapacity = op->Position;
            if (!FItems)
                FCapacity = 0;
            op->Bloc = nullptr;
            --journal->FNbBackups;
        } else {
            Annuler(*op);
        }
        journal->Liberer(op);
    }
    if (journal->FNbTrans > 1) {
        journal->FinTransaction();
        FJournal = std::move(journal);
    }
}

template <class T>
void TCollection_Transactionnelle<T>::Commit() {
    if (!FJournal)
        return;
    if (FJournal->FNbTrans == 1) {
        FJournal.reset();
        return;
    }
    auto* transaction = FJournal->FTransactionCourante.get();
    if (auto* backup = transaction->FullBackup) {
        auto* englobante = transaction->Next.get();
        if (!englobante->FullBackup) {
            englobante->FullBackup = backup;
        } else {
            LibererBloc(backup->Bloc);
            backup->Bloc = nullptr;
            --FJournal->FNbBackups;
        }
        transaction->FullBackup = nullptr;
    }
    // Its operations stay in the chain: they now belong to the enclosing transaction.
    FJournal->FinTransaction();
}

template <class T>
void TCollection_Transactionnelle<T>::DeclarerModeBatch(const TypeListeInteger& APosTrous) {
    if (FModeBatch)
        throw EModeBatchInterdit(QStringLiteral("modes batch imbriqués"));
    if (FJournal)
        SauvegardeComplete(true);
    for (int32_t i = 0; i < APosTrous.Count(); ++i)
        FItems[APosTrous.GetValAvecControle(i)] = T{};
    FModeBatch = true;
}

template <class T>
void TCollection_Transactionnelle<T>::SortirModeBatch() {
    if (FModeBatch && FItems) {
        const T* fin = std::remove(FItems, FItems + FCount, T{});
        FCount = static_cast<int32_t>(fin - FItems);
    }
    FModeBatch = false;
}

template class TCollection_Transactionnelle<uint32_t>;
template class TCollection_Transactionnelle<TArticleXi_*>;

bool TypeEnumerateur_Collection_Cardinal::MoveNext() {
    ++FPos;
    if (FPos >= FColl->Count())
        return false;
    FCurrent = FColl->GetVal(FPos);
    return true;
}

bool TCollection_Transactionnelle_Cardinal::Dichotomy(uint32_t AVal, int32_t& APos, int32_t ADebut) const {
    VerifierModeBatch();
    int32_t bas = std::max(ADebut, 0);
    int32_t haut = Count() - 1;
    while (bas <= haut) {
        const int32_t milieu = int32_t((uint32_t(bas) + uint32_t(haut)) >> 1);
        const uint32_t v = Element(milieu);
        if (v < AVal) {
            bas = milieu + 1;
        } else if (v > AVal) {
            haut = milieu - 1;
        } else {
            APos = milieu;
            return true;
        }
    }
    APos = bas;
    return false;
}

int32_t TListe_Transactionnelle::RemoveAll(uint32_t AVal) {
    VerifierModeBatch();
    int32_t retires = 0;
    for (int32_t i = Count() - 1; i >= 0; --i) {
        if (Element(i) == AVal) {
            Delete(i);
            ++retires;
        }
    }
    return retires;
}

bool TEnsemble_Transactionnel::Add(uint32_t AVal) {
    int32_t p = 0;
    if (Dichotomy(AVal, p))
        return false;
    Inserer(p, AVal);
    return true;
}

bool TEnsemble_Transactionnel::Contains(uint32_t AVal) const {
    int32_t p = 0;
    return Count() > 0 && Dichotomy(AVal, p);
}

int32_t TEnsemble_Transactionnel::Find(uint32_t AVal) const {
    int32_t p = 0;
    return Dichotomy(AVal, p) ? p : -Count() - 1;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AVal) {
    int32_t p = 0;
    if (!Dichotomy(AVal, p))
        return false;
    Delete(p);
    return true;
}

void TEnsemble_Transactionnel::AssignSorted(const TCardinalDynArray& AListeTriee) {
    Clear();
    const auto longueur = static_cast<int32_t>(AListeTriee.size());
    if (Capacity() < longueur)
        Reserver(longueur + 20);
    FixerCount(0);
    // The count is set only once the whole list is accepted: a failure leaves the set empty.
    int32_t nombre = 0;
    for (const uint32_t v : AListeTriee) {
        if (nombre > 0) {
            const uint32_t precedente = Element(nombre - 1);
            if (v == precedente)
                continue;
            if (v < precedente)
                throw ERangeError(QStringLiteral("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"));
        }
        Ecrire(nombre++, v);
    }
    FixerCount(nombre);
}

} // namespace zv
