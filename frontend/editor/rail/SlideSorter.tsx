import { SlideRail } from './SlideRail';

/** The rail in its grid form, filling the work row in the sorter view. */
export function SlideSorter() {
  return <SlideRail grid />;
}
