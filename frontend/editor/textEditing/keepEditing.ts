/** True when the event target lies inside `box` or an area marked to keep editing open. */
export function isInside(target: EventTarget | null, box: Element | null): boolean {
  return target instanceof Node && box !== null && box.contains(target);
}

export function isKeepEditingTarget(target: EventTarget | null): boolean {
  const element = target instanceof Element ? target : target instanceof Node ? target.parentElement : null;
  return element?.closest('[data-keep-editing]') != null;
}
