// The print pages of the open deck, one per visible slide; mounted once by the application root,
// drawn only while printDeck runs.
import { useDocumentStore } from '../../deck/store';
import { SlideView } from '../SlideView';
import { PrintModeContext } from './printMode';
import { printPages } from './printPages';
import { usePrintStore } from './printStore';
import './print.css';

export function PrintRoot() {
  const printing = usePrintStore((s) => s.printing);
  const deck = useDocumentStore((s) => s.doc?.content ?? null);
  if (!printing || !deck) return null;
  return (
    <PrintModeContext.Provider value={true}>
      <div className="print-root" aria-hidden="true">
        {printPages(deck).map(({ slide, index }) => (
          <div key={slide.id} className="print-page">
            <SlideView slide={slide} content={deck} index={index} />
          </div>
        ))}
      </div>
    </PrintModeContext.Provider>
  );
}
