// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the workers the page asks.
import type { Request } from "./protocol.js";

// --- the workers --------------------------------------------------------------------------
// One worker studies the cases; the observer's view, which takes tens of milliseconds, has a
// worker of its own, started when it is first opened, so that no case waits on a picture.
export class Channel {
  readonly worker: Worker;
  private nextId = 1;
  private readonly waiting = new Map<number, { done: (answer: unknown) => void; failed: (error: Error) => void }>();

  constructor() {
    this.worker = new Worker("explorer-worker.js");
    this.worker.onmessage = (event: MessageEvent) => {
      const { id, answer, error } = event.data as { id: number; answer?: unknown; error?: string };
      const call = this.waiting.get(id);
      this.waiting.delete(id);
      if (call === undefined) return;
      if (error !== undefined) call.failed(new Error(error));
      else call.done(answer);
    };
  }

  Ask<T>(request: Request): Promise<T> {
    const id = this.nextId++;
    return new Promise<T>((done, failed) => {
      this.waiting.set(id, { done: done as (answer: unknown) => void, failed });
      this.worker.postMessage({ id, request });
    });
  }
}
const studyChannel = new Channel();
export const worker = studyChannel.worker;
export function Ask<T>(request: Request): Promise<T> {
  return studyChannel.Ask<T>(request);
}
